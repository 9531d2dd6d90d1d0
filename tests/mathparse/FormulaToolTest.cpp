// fli-formula end to end: the built tool run as a process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// `exitCode` is -1 when the process did not exit normally, for example when it was killed by a
// signal.
struct Finished {
    int exitCode = -1;
    std::string out, err;
};

// The file is read in binary mode, so CR bytes and UTF-8 bytes come back unchanged.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string tempFile(const std::string& content) {
    // `mkstemp` replaces XXXXXX in place and creates the file. Returning the array therefore
    // returns the real path. A failed write is only reported through `perror`.
    char name[] = "/tmp/fli-formula-test-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd >= 0) {
        if (::write(fd, content.data(), content.size()) < 0) std::perror("write");
        ::close(fd);
    }
    return name;
}

// `argv` gets the tool path first and a null pointer last, as `execv` requires. If `execv`
// returns, `_exit(127)` ends the child without running the exit handlers or flushing the stdio
// buffers copied from the test process.
[[noreturn]] void execTool(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(FLI_FORMULA_TOOL)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(FLI_FORMULA_TOOL, argv.data());
    ::_exit(127);
}

// Standard input comes from a temporary file holding `input`, and output goes to temporary files.
// Because nothing has to drain a pipe, the parent can simply wait for the child however much it
// writes.
Finished runTool(const std::vector<std::string>& args, const std::string& input = "") {
    const std::string in = tempFile(input), out = tempFile(""), err = tempFile("");
    const pid_t pid = ::fork();
    // In the child, each opened file is duplicated onto descriptor 0, 1 or 2 before the tool
    // replaces the process.
    if (pid == 0) {
        ::dup2(::open(in.c_str(), O_RDONLY), 0);
        ::dup2(::open(out.c_str(), O_WRONLY | O_TRUNC), 1);
        ::dup2(::open(err.c_str(), O_WRONLY | O_TRUNC), 2);
        execTool(args);
    }
    Finished f;
    int status = 0;
    ::waitpid(pid, &status, 0);
    f.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    f.out = slurp(out);
    f.err = slurp(err);
    // The temporary files are deleted once read, so repeated runs leave nothing behind in /tmp.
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

class FormulaTool : public testing::TestWithParam<ToolCase> {};

// When `outHolds` is set, standard output only has to contain each part; the help text is checked
// this way. Standard error is always compared whole.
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

// Each message is this prefix, then the position and a line end; for example "2*-3" fails at
// position 2.
const std::string kSyntax = "Ошибка синтаксиса в элементе MathParser\nОбнаружена в позиции ";
const std::string kCalculation = "Ошибка вычисления в элементе MathParser\nОбнаружена в позиции ";
// Every command-line error prints this line to standard error and exits with 64.
const std::string kUsage =
    "usage: fli-formula [-d|--degrees] [-i|--integer] [-n N] [--] FORMULA [ARG]...\n";
// What the help must say: the usage, the options, the batch mode's answers, the exit codes.
const std::vector<std::string> kHelp = {kUsage,
                                        "--help",
                                        "--version",
                                        "-n N",
                                        "\"-\"",
                                        "\"ok VALUE\"",
                                        "\"err KIND POS\"",
                                        "1 syntax error",
                                        "2 calculation error",
                                        "64 usage error"};

// Exit code 0 puts the value on standard output; 1 is a syntax error, 2 a calculation error and 64
// a usage error. Worked rows: 45/100*1000 + 1000 = 1450; 1002*25/100 = 250.5 goes to the even 250;
// 3000000000 keeps its low 32 bits, 3000000000 - 2^32 = -1294967296; sin of 90 radians is
// 0.893996663600558. `-n` accepts up to 65535, and 65536 is a usage error. `%3` beyond the given
// arguments reads as 0, so "%3+1" is 1.
const ToolCase kFormulaToolCases[] = {
    ToolCase{"growth_formula", {"(%1/100*%2)+%2", "45", "1000"}, 0, "1450\n", ""},
    ToolCase{"real_form", {"%1/3", "2"}, 0, "0.666666666666667\n", ""},
    ToolCase{"integer_half_to_even", {"-i", "%1* %2/100", "1002", "25"}, 0, "250\n", ""},
    ToolCase{"integer_low_32_bits", {"--integer", "3000000000"}, 0, "-1294967296\n", ""},
    ToolCase{"degrees", {"--degrees", "sin(%1)", "90"}, 0, "1\n", ""},
    ToolCase{"short_options_together", {"-d", "-i", "tg(%1)*100", "45"}, 0, "100\n", ""},
    ToolCase{"dash_argument", {"%1*2", "-5"}, 0, "-10\n", ""},
    ToolCase{"dashes_end_options", {"--", "-%1", "3"}, 0, "-3\n", ""},
    // after FORMULA nothing is an option: "-d" is ARG 2 and the unit stays radians
    ToolCase{
        "options_only_before_formula", {"sin(%1*90)", "1", "-d"}, 0, "0.893996663600558\n", ""},
    ToolCase{"lenient_argument_text", {"%1", "1 000,5"}, 0, "10005\n", ""},
    ToolCase{"count_beyond_args_unlinked", {"-n", "3", "%3+1"}, 0, "1\n", ""},
    ToolCase{"count_below_args", {"-n", "1", "%1+%2", "1", "2"}, 1, "", kSyntax + "5\n"},
    ToolCase{"count_largest", {"-n", "65535", "%65535+1"}, 0, "1\n", ""},
    ToolCase{"count_beyond_largest", {"-n", "65536", "1"}, 64, "", kUsage},
    ToolCase{"syntax_error", {"2*-3"}, 1, "", kSyntax + "2\n"},
    ToolCase{"calculation_error", {"sqrt(-1)"}, 2, "", kCalculation + "8\n"},
    ToolCase{"calculation_error_in_argument", {"%1", "1e999"}, 2, "", kCalculation + "2\n"},
    // 'пи' is two Windows-1251 letters, so the unknown name ends at position 2
    ToolCase{"utf8_formula", {"пи"}, 1, "", kSyntax + "2\n"},
    // a character without a Windows-1251 code becomes '?', an invalid token
    ToolCase{"no_windows_1251_code", {"1+中"}, 1, "", kSyntax + "2\n"},
    ToolCase{"no_formula", {}, 64, "", kUsage},
    ToolCase{"only_options", {"-i", "--"}, 64, "", kUsage},
    ToolCase{"unknown_option", {"-x", "1"}, 64, "", kUsage},
    ToolCase{"negative_formula_needs_dashes", {"-5"}, 64, "", kUsage},
    ToolCase{"count_missing", {"-n"}, 64, "", kUsage},
    ToolCase{"count_not_a_number", {"-n", "2x", "1"}, 64, "", kUsage},
    ToolCase{"help", {"--help"}, 0, "", "", kHelp},
    ToolCase{"help_after_options", {"-d", "-n", "2", "--help"}, 0, "", "", kHelp},
    ToolCase{"version", {"--version"}, 0, "fli-formula " FLI_VERSION "\n", ""},
    // after FORMULA they are ARGs like any other
    ToolCase{"help_after_formula", {"%1", "--help"}, 0, "0\n", ""},
    ToolCase{"help_after_dashes", {"--", "--help"}, 1, "", kSyntax + "1\n"},
};

INSTANTIATE_TEST_SUITE_P(Tool, FormulaTool, testing::ValuesIn(kFormulaToolCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In batch mode ("-") each input line gets one answer line, and "7" is `%1`. Note that the kinds
// in "err" lines are 0 for syntax and 1 for calculation, unlike the exit codes. A CRLF line still
// reads "1+1", an empty line fails at 0, and a blank line fails at 2.
TEST(FormulaToolLines, OneAnswerPerLineWithAFreshElement) {
    const Finished f =
        runTool({"-", "7"}, "1+1\r\n2*-3\n%0+1\n\n%1\n%0+1\nsqrt(-1)\n  \nпи\n1+中\n5");
    EXPECT_EQ(f.exitCode, 0);
    // '%0' starts from the default on every line, after a failure and after a success;
    // UTF-8 lines are read as Windows-1251; the last line needs no line end
    EXPECT_EQ(f.out, "ok 2\nerr 0 2\nok 1\nerr 0 0\nok 7\nok 1\nerr 1 8\nerr 0 2\nerr 0 2\nerr 0 "
                     "2\nok 5\n");
    EXPECT_EQ(f.err, "");

    // After "--", "-" takes the formula's place and selects batch mode, and 2.5 is `%1`. In
    // integer mode 2.5 goes to the even 2, and sin(30°)*10 = 5.
    const Finished i = runTool({"-i", "-d", "--", "-", "2.5"}, "%1\n3000000000\nsin(30)*10\n");
    EXPECT_EQ(i.out, "ok 2\nok -1294967296\nok 5\n");
}

// Each answer is out before the next line is even written.
TEST(FormulaToolLines, StreamsAnswers) {
    // Pipes are used instead of files so the test can write one line and wait for its answer while
    // the tool still runs. If the tool held its output until exit, the poll would time out.
    int toTool[2], fromTool[2];
    ASSERT_EQ(::pipe(toTool), 0);
    ASSERT_EQ(::pipe(fromTool), 0);
    const pid_t pid = ::fork();
    // The child closes the parent's write end. Otherwise its own copy would keep the pipe open,
    // and the tool would never see end of input when the parent closes its end.
    if (pid == 0) {
        ::dup2(toTool[0], 0);
        ::dup2(fromTool[1], 1);
        ::close(toTool[1]);
        ::close(fromTool[0]);
        execTool({"-"});
    }
    ::close(toTool[0]);
    ::close(fromTool[1]);
    // `ask` writes one line, then reads until a line end arrives, waiting at most 10 seconds per
    // poll. A timeout or a closed pipe is appended as a marker, so the expectation shows what did
    // arrive.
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
    // Closing the write end gives the tool end of input. It must then exit with 0, and `waitpid`
    // reaps it.
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(fromTool[0]);
}

} // namespace
