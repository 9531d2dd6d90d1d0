// fli-formula end to end: the built tool run as a process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Finished {
    int exitCode = -1;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string tempFile(const std::string& content) {
    char name[] = "/tmp/fli-formula-test-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd >= 0) {
        if (::write(fd, content.data(), content.size()) < 0) std::perror("write");
        ::close(fd);
    }
    return name;
}

[[noreturn]] void execTool(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(FLI_FORMULA_TOOL)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(FLI_FORMULA_TOOL, argv.data());
    ::_exit(127);
}

// `language`, when given, is the desktop's wish (LANGUAGE) that the tool starts with.
Finished runTool(const std::vector<std::string>& args, const std::string& input = "",
                 const char* language = nullptr) {
    const std::string in = tempFile(input), out = tempFile(""), err = tempFile("");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(::open(in.c_str(), O_RDONLY), 0);
        ::dup2(::open(out.c_str(), O_WRONLY | O_TRUNC), 1);
        ::dup2(::open(err.c_str(), O_WRONLY | O_TRUNC), 2);
        if (language) ::setenv("LANGUAGE", language, 1);
        execTool(args);
    }
    Finished f;
    int status = 0;
    ::waitpid(pid, &status, 0);
    f.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    f.out = slurp(out);
    f.err = slurp(err);
    for (const std::string& p : {in, out, err})
        std::remove(p.c_str());
    return f;
}

struct ToolCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string out; // the whole of standard output ...
    std::string err; // ... and of standard error
    // When given, standard output must hold these instead of equalling `out`.
    std::vector<std::string> outHolds = {};
};

// A failing row is named by its name, not by a dump of its bytes.
void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.name;
}

class FormulaTool : public testing::TestWithParam<ToolCase> {};

TEST_P(FormulaTool, Runs) {
    const ToolCase& c = GetParam();
    const Finished f = runTool(c.args);
    EXPECT_EQ(f.exitCode, c.exitCode) << f.err;
    if (c.outHolds.empty()) {
        EXPECT_EQ(f.out, c.out);
    }
    for (const std::string& part : c.outHolds)
        EXPECT_NE(f.out.find(part), std::string::npos) << part << " not in\n" << f.out;
    EXPECT_EQ(f.err, c.err);
}

const std::string kSyntax = "Ошибка синтаксиса в элементе MathParser\nОбнаружена в позиции ";
const std::string kCalculation = "Ошибка вычисления в элементе MathParser\nОбнаружена в позиции ";
// The tool speaks the calculator's language: Russian where the desktop asks for none it
// speaks (the tests run under C.UTF-8).
const std::string kUsage = "Использование: fli-formula [-d|--degrees] [-i|--integer] [-n N] [--] "
                           "ФОРМУЛА [АРГУМЕНТ]...\n";
// A usage error says first what was wrong.
std::string usage(const std::string& reason, const std::string& usageLine = kUsage) {
    return "fli-formula: " + reason + "\n" + usageLine;
}
std::string unknownOption(const std::string& option) {
    return usage("неизвестный параметр «" + option +
                 "»; ФОРМУЛУ, которая начинается с «-», ставят после «--»");
}
// What the help must say: the usage, the options, the batch mode's answers, the exit codes.
const std::vector<std::string> kHelp = {kUsage,
                                        "--help",
                                        "--version",
                                        "-n N",
                                        "«-»",
                                        "«ok ЗНАЧЕНИЕ»",
                                        "«err ВИД ПОЗИЦИЯ»",
                                        "1 — ошибка синтаксиса",
                                        "2 — ошибка вычисления",
                                        "64 — ошибка в командной строке",
                                        "знак «^» под последним символом, прочитанным",
                                        "вне\n                 пределов от -2147483648 до "
                                        "2147483647"};

const ToolCase kFormulaToolCases[] = {
    ToolCase{"growth_formula", {"(%1/100*%2)+%2", "45", "1000"}, 0, "1450\n", ""},
    ToolCase{"real_form", {"%1/3", "2"}, 0, "0.666666666666667\n", ""},
    ToolCase{"integer_half_to_even", {"-i", "%1* %2/100", "1002", "25"}, 0, "250\n", ""},
    ToolCase{"integer_32_bit_limit", {"-i", "%1-1", "2147483648"}, 0, "2147483647\n", ""},
    // beyond 32 bits an integer is a calculation error, found at the formula's end
    ToolCase{"integer_beyond_32_bits",
             {"--integer", "3000000000"},
             2,
             "",
             kCalculation + "10\n3000000000\n         ^\n"},
    ToolCase{"integer_far_beyond_32_bits", {"-i", "2^40"}, 2, "", kCalculation + "4\n2^40\n   ^\n"},
    ToolCase{"degrees", {"--degrees", "sin(%1)", "90"}, 0, "1\n", ""},
    ToolCase{"short_options_together", {"-d", "-i", "tg(%1)*100", "45"}, 0, "100\n", ""},
    ToolCase{"dash_argument", {"%1*2", "-5"}, 0, "-10\n", ""},
    ToolCase{"dashes_end_options", {"--", "-%1", "3"}, 0, "-3\n", ""},
    // after FORMULA nothing is an option: "-d" is ARG 2 and the unit stays radians
    ToolCase{
        "options_only_before_formula", {"sin(%1*90)", "1", "-d"}, 0, "0.893996663600558\n", ""},
    ToolCase{"lenient_argument_text", {"%1", "1 000,5"}, 0, "10005\n", ""},
    ToolCase{"count_beyond_args_unlinked", {"-n", "3", "%3+1"}, 0, "1\n", ""},
    // Under a failure's message: the formula, and a caret under the last character read.
    ToolCase{
        "count_below_args", {"-n", "1", "%1+%2", "1", "2"}, 1, "", kSyntax + "5\n%1+%2\n    ^\n"},
    ToolCase{"syntax_error", {"1+*2"}, 1, "", kSyntax + "3\n1+*2\n  ^\n"},
    ToolCase{"two_signs", {"2*-3"}, 1, "", kSyntax + "2\n2*-3\n ^\n"},
    ToolCase{"calculation_error", {"sqrt(-1)"}, 2, "", kCalculation + "8\nsqrt(-1)\n       ^\n"},
    ToolCase{"calculation_error_in_argument", {"%1", "1e999"}, 2, "", kCalculation + "2\n%1\n ^\n"},
    // nothing read at all: the caret is under the first character
    ToolCase{"invalid_first_character", {"#1"}, 1, "", kSyntax + "0\n#1\n^\n"},
    ToolCase{"empty_formula", {""}, 1, "", kSyntax + "0\n\n^\n"},
    // a tab stays a tab, so the caret keeps its column however wide the terminal draws it
    ToolCase{"tab", {"\t1/0"}, 2, "", kCalculation + "4\n\t1/0\n\t  ^\n"},
    // 'пи' is two Windows-1251 letters, so the unknown name ends at position 2; a
    // Cyrillic letter is one character on the terminal, though two bytes of UTF-8
    ToolCase{"utf8_formula", {"пи"}, 1, "", kSyntax + "2\nпи\n ^\n"},
    ToolCase{"caret_after_cyrillic", {"1+сумма"}, 1, "", kSyntax + "7\n1+сумма\n      ^\n"},
    // a character without a Windows-1251 code becomes '?', an invalid token
    ToolCase{"no_windows_1251_code", {"1+中"}, 1, "", kSyntax + "2\n1+?\n ^\n"},
    // a line break cannot be shown on the formula's line; it is invalid like '?'
    ToolCase{"control_character", {"1+\n2"}, 1, "", kSyntax + "2\n1+?2\n ^\n"},
    ToolCase{"no_formula", {}, 64, "", usage("не задана ФОРМУЛА")},
    ToolCase{"only_options", {"-i", "--"}, 64, "", usage("не задана ФОРМУЛА")},
    ToolCase{"unknown_option", {"-x", "1"}, 64, "", unknownOption("-x")},
    ToolCase{"negative_formula_needs_dashes", {"-1+2"}, 64, "", unknownOption("-1+2")},
    ToolCase{"negative_formula_after_dashes", {"--", "-1+2"}, 0, "1\n", ""},
    ToolCase{"count_largest", {"-n", "65535", "%65535+1"}, 0, "1\n", ""},
    ToolCase{"count_beyond_largest",
             {"-n", "65536", "1"},
             64,
             "",
             usage("после -n нужно число от 0 до 65535, а не «65536»")},
    ToolCase{"count_missing", {"-n"}, 64, "", usage("после -n нужно число от 0 до 65535")},
    ToolCase{"count_not_a_number",
             {"-n", "2x", "1"},
             64,
             "",
             usage("после -n нужно число от 0 до 65535, а не «2x»")},
    ToolCase{"help", {"--help"}, 0, "", "", kHelp},
    ToolCase{"help_after_options", {"-d", "-n", "2", "--help"}, 0, "", "", kHelp},
    ToolCase{"version", {"--version"}, 0, "fli-formula " FLI_VERSION "\n", ""},
    // after FORMULA they are ARGs like any other
    ToolCase{"help_after_formula", {"%1", "--help"}, 0, "0\n", ""},
    ToolCase{"help_after_dashes", {"--", "--help"}, 1, "", kSyntax + "1\n--help\n^\n"},
};

INSTANTIATE_TEST_SUITE_P(Tool, FormulaTool, testing::ValuesIn(kFormulaToolCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each run speaks the desktop's language from its help to its last message, Russian where
// the desktop asks for a language the tool does not speak; the answers a script reads
// never change.
TEST(FormulaToolLanguage, EachRunSpeaksOneLanguageAndTheAnswersStayTheSame) {
    struct Row {
        const char* language;
        std::string syntax; // what '1+*2' says on standard error
        std::string usage;  // the reason for a usage error
        std::string usageLine;
        std::string helpSays; // a sentence of the help
    };
    const std::string ukrainianUsage = "Використання: fli-formula [-d|--degrees] [-i|--integer] "
                                       "[-n N] [--] ФОРМУЛА [АРГУМЕНТ]...\n";
    const std::string englishUsage =
        "usage: fli-formula [-d|--degrees] [-i|--integer] [-n N] [--] FORMULA [ARG]...\n";
    const Row rows[] = {
        {"", kSyntax + "3\n1+*2\n  ^\n", "не задана ФОРМУЛА", kUsage, "эта справка"},
        {"de", kSyntax + "3\n1+*2\n  ^\n", "не задана ФОРМУЛА", kUsage, "эта справка"},
        {"uk", "Синтаксична помилка в елементі MathParser\nВиявлена в позиції 3\n1+*2\n  ^\n",
         "не задано ФОРМУЛИ", ukrainianUsage, "ця довідка"},
        {"en", "Syntax error in the MathParser element\nFound at position 3\n1+*2\n  ^\n",
         "no FORMULA", englishUsage, "this help"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        const Finished one = runTool({"1+*2"}, "", row.language);
        EXPECT_EQ(one.exitCode, 1);
        EXPECT_EQ(one.err, row.syntax);
        const Finished wrong = runTool({}, "", row.language);
        EXPECT_EQ(wrong.exitCode, 64);
        EXPECT_EQ(wrong.err, usage(row.usage, row.usageLine));
        const Finished help = runTool({"--help"}, "", row.language);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out.substr(0, row.usageLine.size()), row.usageLine);
        EXPECT_NE(help.out.find(row.helpSays), std::string::npos) << help.out;
        const Finished lines = runTool({"-"}, "1+1\n1+*2\n", row.language);
        EXPECT_EQ(lines.out, "ok 2\nerr 0 3\n");
        EXPECT_EQ(lines.err, "");
    }
}

TEST(FormulaToolLines, OneAnswerPerLineWithAFreshElement) {
    const Finished f =
        runTool({"-", "7"}, "1+1\r\n2*-3\n%0+1\n\n%1\n%0+1\nsqrt(-1)\n  \nпи\n1+中\n5");
    EXPECT_EQ(f.exitCode, 0);
    // '%0' starts from the default on every line, after a failure and after a success;
    // UTF-8 lines are read as Windows-1251; the last line needs no line end
    EXPECT_EQ(f.out, "ok 2\nerr 0 2\nok 1\nerr 0 0\nok 7\nok 1\nerr 1 8\nerr 0 2\nerr 0 2\nerr 0 "
                     "2\nok 5\n");
    EXPECT_EQ(f.err, "");

    const Finished i = runTool({"-i", "-d", "--", "-", "2.5"}, "%1\n3000000000\nsin(30)*10\n");
    // an integer beyond 32 bits fails as on the command line; no caret among the answers
    EXPECT_EQ(i.out, "ok 2\nerr 1 10\nok 5\n");
    EXPECT_EQ(i.err, "");
}

// Lines whose Windows-1251 text is as long as a formula may be, though their UTF-8 takes
// two or four bytes a character, are calculated; one character more is too long. NUL, a
// CR before the line end and malformed UTF-8 are answered as the element reads them.
TEST(FormulaToolLines, LongestFormulasByCharactersNotBytes) {
    std::string cyrillic, emoji;
    for (int i = 0; i < 32766; ++i)
        cyrillic += "п";
    for (int i = 0; i < 32763; ++i)
        emoji += "😀"; // four bytes, read as '?'
    const std::pair<std::string, std::string> lines[] = {
        {"1+1\n", "ok 2\n"},
        {cyrillic + "\r\n", "err 0 32766\n"},  // an unknown name, up to the last character
        {cyrillic + "п\n", "err 0 0\n"},       // 32767 characters
        {"2 3" + emoji + "\r\n", "err 0 3\n"}, // 131056 bytes, 32766 characters
        {"2 3" + emoji + "😀\n", "err 0 0\n"},
        {std::string("1+1\0+5\n", 7), "err 0 3\n"},
        {"2*3\r\n", "ok 6\n"},
        {"\xff\xfe\n", "err 0 0\n"},
        {"1+1", "ok 2\n"},
    };
    std::string input, answers;
    for (const auto& [line, answer] : lines) {
        input += line;
        answers += answer;
    }
    const Finished f = runTool({"-"}, input);
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_EQ(f.out, answers);
}

// A line of 100 MB is answered as too long without being kept: the tool's peak memory
// stays far below the line's size, and the next line is answered as usual.
TEST(FormulaToolLines, AnOverLongLineIsSkippedAsItStreams) {
    int toTool[2];
    ASSERT_EQ(::pipe(toTool), 0);
    const std::string out = tempFile("");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(toTool[0], 0);
        ::dup2(::open(out.c_str(), O_WRONLY | O_TRUNC), 1);
        ::close(toTool[0]);
        ::close(toTool[1]);
        execTool({"-"});
    }
    ::close(toTool[0]);
    // Written piece by piece, so that this process stays small too: a forked child's peak
    // counts the parent's pages it started with.
    const std::string piece = [] {
        std::string p;
        for (int i = 0; i < 32768; ++i)
            p += "1+";
        return p;
    }();
    bool written = true;
    for (std::size_t sent = 0; written && sent < 100'000'000; sent += piece.size())
        written = ::write(toTool[1], piece.data(), piece.size()) == ssize_t(piece.size());
    const std::string next = "1\n1+1\n";
    written = written && ::write(toTool[1], next.data(), next.size()) == ssize_t(next.size());
    ::close(toTool[1]);
    int status = 0;
    rusage usage{};
    ASSERT_EQ(::wait4(pid, &status, 0, &usage), pid);
    EXPECT_TRUE(written);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(slurp(out), "err 0 0\nok 2\n");
    std::remove(out.c_str());
    // ru_maxrss (KiB) is the larger of the tool's own peak and the pages this process had
    // when it forked: about 3 MiB in the Release build, where keeping the line whole took
    // 383 MiB. Under the sanitizers, whose shadow memory and allocator weigh on both
    // processes, it is about 13 MiB: the bound holds there too, with less room to spare.
    RecordProperty("peak_KiB", int(usage.ru_maxrss));
    EXPECT_LT(usage.ru_maxrss, 32 * 1024) << "peak " << usage.ru_maxrss / 1024 << " MiB";
}

// Each answer is out before the next line is even written.
TEST(FormulaToolLines, StreamsAnswers) {
    int toTool[2], fromTool[2];
    ASSERT_EQ(::pipe(toTool), 0);
    ASSERT_EQ(::pipe(fromTool), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(toTool[0], 0);
        ::dup2(fromTool[1], 1);
        ::close(toTool[1]);
        ::close(fromTool[0]);
        execTool({"-"});
    }
    ::close(toTool[0]);
    ::close(fromTool[1]);
    auto ask = [&](const std::string& line) {
        EXPECT_EQ(::write(toTool[1], line.data(), line.size()), ssize_t(line.size()));
        std::string answer;
        while (answer.empty() || answer.back() != '\n') {
            pollfd p{fromTool[0], POLLIN, 0};
            if (::poll(&p, 1, 10000) != 1) return answer + "<timeout>";
            char buf[256];
            const ssize_t n = ::read(fromTool[0], buf, sizeof buf);
            if (n <= 0) return answer + "<closed>";
            answer.append(buf, std::size_t(n));
        }
        return answer;
    };
    EXPECT_EQ(ask("1+2\n"), "ok 3\n");
    EXPECT_EQ(ask("2*3\n"), "ok 6\n");
    ::close(toTool[1]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(fromTool[0]);
}

} // namespace
