// fli-formula [-d|--degrees] [-i|--integer] [-n N] [--] FORMULA [ARG]...
// fli-formula --help | --version
//
// Evaluates FORMULA with the calculator's formula element; ARG i is '%i' as a String.
// Prints the result and exits 0, or prints the element's message, the formula and a caret
// under where the failure was found, and exits 1 (syntax error) or 2 (calculation error);
// a usage error says what was wrong and exits 64. FORMULA "-" reads formulas
// from standard input, one per line, and prints "ok VALUE" or "err KIND POS" for each.
#include "LineSplitter.h"
#include "ProgramIdentity.h"
#include "app/language/Language.h"
#include "formula/Evaluator.h"
#include "formula/NumberText.h"
#include "runtime/Cp1251.h"
#include "runtime/Runtime.h"
#include "runtime/mathparse/THIMathParse.h"

#include <QLocale>
#include <QTranslator>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kUsageError = 64;
constexpr int kMaxArguments = 65535;

struct Settings {
    bool degrees = false;
    bool integer = false;
    int argumentCount = -1;        // -1: as many as ARGs
    std::string formula;           // UTF-8
    std::vector<std::string> args; // Windows-1251
    // What was wrong with the command line: the message (as QT_TRANSLATE_NOOP marks it)
    // and what stands for its "%1".
    const char* usageError = nullptr;
    std::string usageDetail;
};

// What the tool says, in the person's language (UTF-8): the calculator's catalogue, read
// when first needed, else the Russian the tool is written in, as the calculator is. The
// formula element's messages come from the same catalogue, so that a run speaks one
// language from its help to its last message.
class Words {
public:
    std::string operator()(const char* source, std::string_view detail = {}) {
        QString text;
        if (const QTranslator* c = catalogue()) text = c->translate("fli-formula", source);
        if (text.isEmpty()) text = QString::fromUtf8(source);
        if (!detail.empty())
            text = text.arg(QString::fromUtf8(detail.data(), qsizetype(detail.size())));
        return text.toStdString();
    }
    // The formula element's messages from the same catalogue.
    void speakThrough(fli::Runtime& runtime) {
        if (const QTranslator* c = catalogue()) fli::translateThrough(runtime, *c);
    }

private:
    const QTranslator* catalogue() {
        if (!read_) {
            read_ = true;
            catalogue_ =
                fli::programCatalogue(fli::chooseLanguage(QLocale::system().uiLanguages()));
        }
        return catalogue_.get();
    }
    bool read_ = false;
    std::unique_ptr<QTranslator> catalogue_;
};

// An argument input's source: its text, as a String.
class TextSource : public fli::Element {
public:
    enum class DataOutput { text };

    TextSource(fli::Runtime& runtime, std::string text)
        : Element(runtime), text_(fli::TData::string(std::move(text))) {}
    void readData(int, fli::TData& out) override { out = text_; }

private:
    fli::TData text_;
};

// Keeps the value that the result event delivers: an Integer or a Real.
class ResultSink : public fli::Element {
public:
    enum class EventInput { doResult };
    using Element::Element;
    fli::TData value;
    void onEvent(int, fli::TData& data) override {
        value.type = data.type;
        value.idata = data.idata;
        value.rdata = data.rdata;
    }
};

// Takes a failure's kind, which the caller reads from the element anyway.
class FailureSink : public fli::Element {
public:
    enum class EventInput { doFailure };
    using Element::Element;
    void onEvent(int, fli::TData&) override {}
};

// One formula element with the tool's settings and ARGs, calculated once per formula.
// Each calculation starts as a new element would: '%0' is 0 and no failure is pending.
class Calculation {
public:
    Calculation(fli::Runtime& runtime, const Settings& settings,
                std::vector<std::unique_ptr<TextSource>>& sources)
        : element_(runtime), sink_(runtime), failures_(runtime) {
        element_.setArgCount(settings.argumentCount);
        element_.resultType = settings.integer ? fli::THIMathParse::ResultType::Integer
                                               : fli::THIMathParse::ResultType::Real;
        // An integer that does not fit 32 bits is a calculation error, as the calculator's
        // own integer results are, not its low 32 bits.
        element_.rejectInt32Overflow = true;
        element_.angleUnit = settings.degrees ? fli::THIMathParse::AngleUnit::Degrees
                                              : fli::THIMathParse::AngleUnit::Radians;
        for (std::size_t i = 0; i < sources.size() && int(i) < settings.argumentCount; ++i)
            element_.arg(int(i) + 1).connect(*sources[i], TextSource::DataOutput::text);
        element_.onResult.connect(sink_, ResultSink::EventInput::doResult);
    }

    // `formula` is Windows-1251.
    void run(std::string_view formula) {
        element_.setFormula(formula);
        element_.setDefault(0);
        fli::TData none;
        fli::sendTo(element_, fli::THIMathParse::EventInput::doCalc, none);
    }

    // In batch mode the answer line says what failed: the element then hands the failure
    // on instead of making the text of a message box that nobody reads.
    void answerFailuresInLine() {
        element_.onError.connect(failures_, FailureSink::EventInput::doFailure);
    }

    bool ok() const { return element_.errorKind() < 0; }
    int kind() const { return element_.errorKind(); }
    int position() const { return element_.errorPosition(); }
    // Inlined into the batch loop, where it runs once a line.
    [[gnu::always_inline]] void appendValueText(std::string& out) const {
        if (sink_.value.type == fli::DataType::Integer) {
            out += std::to_string(sink_.value.idata);
        } else {
            char text[fli::kMaxRealText];
            out.append(text, fli::writeReal(sink_.value.rdata, text));
        }
    }

private:
    fli::THIMathParse element_;
    ResultSink sink_;
    FailureSink failures_;
};

// The options keep their names in every language; the words in capitals stand for what
// the person writes there.
constexpr const char* kUsageLine = QT_TRANSLATE_NOOP(
    "fli-formula",
    "Использование: fli-formula [-d|--degrees] [-i|--integer] [-n N] [--] ФОРМУЛА [АРГУМЕНТ]...");
// Under the usage line; its first line lines up with the usage line's program name.
constexpr const char* kHelpText = QT_TRANSLATE_NOOP(
    "fli-formula",
    "               fli-formula --help | --version\n"
    "\n"
    "Вычисляет ФОРМУЛУ элементом формул калькулятора вкладов; АРГУМЕНТ i — это «%i»,\n"
    "прочитанный как текст («1 000,5» — это 10005).\n"
    "\n"
    "  -d, --degrees  углы в градусах (иначе в радианах)\n"
    "  -i, --integer  результат целым числом: округлённым, половины к чётному; вне\n"
    "                 пределов от -2147483648 до 2147483647 это ошибка вычисления\n"
    "  -n N           N аргументов (по умолчанию столько, сколько АРГУМЕНТОВ);\n"
    "                 «%i» без АРГУМЕНТА — это 0\n"
    "  --help         эта справка\n"
    "  --version      название и версия\n"
    "  --             конец параметров (для ФОРМУЛЫ, которая начинается с «-»)\n"
    "\n"
    "ФОРМУЛА «-» читает формулы со стандартного ввода, по одной в строке, и на каждую\n"
    "пишет строку: «ok ЗНАЧЕНИЕ» с результатом или «err ВИД ПОЗИЦИЯ», где ВИД — 0 для\n"
    "ошибки синтаксиса или 1 для ошибки вычисления, а ПОЗИЦИЯ — число символов перед\n"
    "местом, где ошибка обнаружена.\n"
    "\n"
    "Без «-» за сообщением об ошибке в стандартном потоке ошибок следуют ФОРМУЛА\n"
    "и знак «^» под последним символом, прочитанным до того, как ошибка обнаружена.\n"
    "\n"
    "Коды выхода: 0 — готово; 1 — ошибка синтаксиса (с «-»: сбой стандартного ввода\n"
    "или вывода); 2 — ошибка вычисления; 64 — ошибка в командной строке.");

void usage(Words& words, const Settings& settings) {
    std::fprintf(stderr, "fli-formula: %s\n%s\n",
                 words(settings.usageError, settings.usageDetail).c_str(),
                 words(kUsageLine).c_str());
}

void help(Words& words) {
    std::printf("%s\n%s\n", words(kUsageLine).c_str(), words(kHelpText).c_str());
}

bool parseCount(std::string_view text, int& out) {
    if (text.empty() || text.size() > 5) return false;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n > kMaxArguments) return false;
    out = n;
    return true;
}

enum class Command { Calculate, Help, Version, Usage };

// Options come only before FORMULA; "--" ends them. A usage error leaves its reason in
// s.usageError.
Command parseCommandLine(int argc, char** argv, Settings& s) {
    auto wrong = [&s](const char* reason, std::string_view detail = {}) {
        s.usageError = reason;
        s.usageDetail = detail;
        return Command::Usage;
    };
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--help") return Command::Help;
        if (a == "--version") return Command::Version;
        if (a == "-d" || a == "--degrees") {
            s.degrees = true;
        } else if (a == "-i" || a == "--integer") {
            s.integer = true;
        } else if (a == "-n") {
            if (++i >= argc)
                return wrong(
                    QT_TRANSLATE_NOOP("fli-formula", "после -n нужно число от 0 до 65535"));
            if (!parseCount(argv[i], s.argumentCount))
                return wrong(QT_TRANSLATE_NOOP("fli-formula",
                                               "после -n нужно число от 0 до 65535, а не «%1»"),
                             argv[i]);
        } else if (a.size() > 1 && a.front() == '-') {
            return wrong(QT_TRANSLATE_NOOP("fli-formula", "неизвестный параметр «%1»; ФОРМУЛУ, "
                                                          "которая начинается с «-», ставят "
                                                          "после «--»"),
                         a);
        } else {
            break; // FORMULA, or "-" for standard input
        }
    }
    if (i >= argc) return wrong(QT_TRANSLATE_NOOP("fli-formula", "не задана ФОРМУЛА"));
    s.formula = argv[i++];
    for (; i < argc; ++i)
        s.args.push_back(fli::utf8ToCp1251(argv[i]).bytes());
    if (s.argumentCount < 0) {
        if (s.args.size() > std::size_t(kMaxArguments))
            return wrong(QT_TRANSLATE_NOOP("fli-formula", "больше 65535 АРГУМЕНТОВ"));
        s.argumentCount = int(s.args.size());
    }
    return Command::Calculate;
}

// The message box text (UTF-8) on a terminal: one line break instead of CR LF.
std::string terminalText(std::string_view utf8) {
    std::string text(utf8);
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

// The formula as the element read it and, under it, a caret below the last character
// read before the failure was found (the first one when none was), as compilers point at
// an error: '1+*2' fails at position 3, the '*'. Each Windows-1251 byte is one character
// on the terminal, Cyrillic too, so the caret's column counts bytes; a tab stays a tab
// so that both lines keep their columns, and a control character shows as '?', which
// the scanner rejects alike.
std::string pointAt(std::string_view cp1251, int position) {
    std::string shown(cp1251);
    for (char& ch : shown) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte < 0x20 && ch != '\t') || byte == 0x7F) ch = '?';
    }
    std::string text = fli::cp1251BytesToUtf8(shown);
    text += '\n';
    const std::size_t column = std::min(std::size_t(std::max(position, 1) - 1), shown.size());
    for (std::size_t i = 0; i < column; ++i)
        text += shown[i] == '\t' ? '\t' : ' ';
    text += "^\n";
    return text;
}

int runOne(fli::Runtime& runtime, const Settings& settings,
           std::vector<std::unique_ptr<TextSource>>& sources, Words& words) {
    words.speakThrough(runtime);
    std::string message;
    runtime.setMessageBox([&message](fli::Element*, std::string_view, std::string_view text) {
        message.assign(text);
    });
    Calculation c(runtime, settings, sources);
    const std::string formula = fli::utf8ToCp1251(settings.formula).bytes();
    c.run(formula);
    if (c.ok()) {
        std::string text;
        c.appendValueText(text);
        std::printf("%s\n", text.c_str());
        return 0;
    }
    std::fprintf(stderr, "%s\n%s", terminalText(message).c_str(),
                 pointAt(formula, c.position()).c_str());
    return 1 + c.kind();
}

bool writeAll(const std::string& out) {
    if (out.empty()) return true;
    const bool ok = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
    return std::fflush(stdout) == 0 && ok;
}

// Whether every byte is below 0x80, eight at a time.
bool isAscii(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (word & kHighBits) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

// The longest line that can hold a formula a calculation accepts: every Windows-1251
// character comes from at most four bytes of UTF-8, and a CR may end the line. Any longer
// line is a syntax error at position 0, so nothing beyond this is kept of it.
constexpr std::size_t kLongestLine = 4 * fli::formula::kMaxFormulaLength + 1;

void appendFailure(std::string& out, int kind, int position) {
    out += "err ";
    out += std::to_string(kind);
    out += ' ';
    out += std::to_string(position);
    out += '\n';
}

// One line per formula on standard input, one answer line each, written out after every
// block that was read. Memory stays bounded: one block, one line of kLongestLine and the
// answers to one block.
int runLines(fli::Runtime& runtime, const Settings& settings,
             std::vector<std::unique_ptr<TextSource>>& sources, Words& words) {
    std::vector<char> block(1 << 16);
    fli::tool::LineSplitter lines(kLongestLine);
    std::string out;
    Calculation c(runtime, settings, sources);
    c.answerFailuresInLine();
    auto answer = [&](std::string_view line, bool overLong) {
        if (overLong) { // what the element says of a formula longer than it accepts
            appendFailure(out, 0, 0);
            return;
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A line of ASCII characters is the same in Windows-1251: no conversion needed.
        if (isAscii(line))
            c.run(line);
        else
            c.run(fli::utf8ToCp1251(line).bytes());
        if (c.ok()) {
            out += "ok ";
            c.appendValueText(out);
            out += '\n';
        } else {
            appendFailure(out, c.kind(), c.position());
        }
    };
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::fprintf(stderr, "fli-formula: %s: %s\n",
                         words(QT_TRANSLATE_NOOP("fli-formula", "стандартный ввод")).c_str(),
                         std::strerror(errno));
            return 1;
        }
        if (n == 0) break;
        lines.feed(std::string_view(block.data(), std::size_t(n)), answer);
        if (!writeAll(out)) return 1;
        out.clear();
    }
    lines.finish(answer);
    return writeAll(out) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    Words words;
    switch (parseCommandLine(argc, argv, settings)) {
    case Command::Usage:
        usage(words, settings);
        return kUsageError;
    case Command::Help:
        help(words);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case Command::Version:
        std::printf("fli-formula %s\n", FLI_VERSION);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case Command::Calculate:
        break;
    }
    fli::Runtime runtime;
    runtime.setDispatchLive(true);
    std::vector<std::unique_ptr<TextSource>> sources;
    for (std::string& a : settings.args)
        sources.push_back(std::make_unique<TextSource>(runtime, std::move(a)));
    if (settings.formula == "-") return runLines(runtime, settings, sources, words);
    return runOne(runtime, settings, sources, words);
}
