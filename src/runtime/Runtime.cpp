#include "Runtime.h"

#include "Cp1251.h"

#include <cstdio>

namespace fli {

Runtime::Runtime() = default;
Runtime::~Runtime() = default;

void Runtime::addStartupHandler(std::function<void()> handler) {
    startupHandlers_.push_back(std::move(handler));
}

void Runtime::runStartupHandlers() {
    // A handler may build further windows, which add handlers of their own: those run
    // in the same pass, after the ones already waiting.
    while (!startupHandlers_.empty()) {
        auto handlers = std::move(startupHandlers_);
        startupHandlers_.clear();
        for (auto& h : handlers)
            h();
    }
    startupComplete_ = true;
}

TData& Runtime::sharedCell(std::string_view name) {
    return shared_[asciiLower(name)];
}

void Runtime::messageBoxUtf8(Element* owner, std::string_view caption, std::string_view text) {
    if (messageBox_) {
        messageBox_(owner, caption, text);
        return;
    }
    std::fprintf(stderr, "%.*s: %.*s\n", int(caption.size()), caption.data(), int(text.size()),
                 text.data());
}

void Runtime::messageBox(Element* owner, const Cp1251Text& caption, const Cp1251Text& text) {
    messageBoxUtf8(owner, cp1251ToUtf8(caption), cp1251ToUtf8(text));
}

void Runtime::shellOpen(const Cp1251Text& verb, const Cp1251Text& file,
                        const Cp1251Text& parameters, int showMode) {
    if (shellOpen_) shellOpen_(verb, file, parameters, showMode);
}

std::string Runtime::saveFileName(Element* owner, const SaveQuestion& question) {
    if (!saveFileName_) return {};
    if (!question.folder.empty() || lastSaveFolder_.empty()) return saveFileName_(owner, question);
    SaveQuestion asked = question;
    asked.folder = lastSaveFolder_;
    return saveFileName_(owner, asked);
}

void Runtime::fileSaved(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return;
    lastSaveFolder_ = slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

void Runtime::copyToClipboard(const ClipboardItem& item) {
    if (clipboard_) clipboard_(item);
}

void Runtime::printPreview(Element* owner, const PrintJob& job) {
    if (printPreview_) printPreview_(owner, job);
}

void Runtime::setTranslate(TranslateFn fn) {
    translate_ = std::move(fn);
    // A mark is one byte; a catalogue that gives anything else leaves the program's own.
    const auto mark = [](const Cp1251Text& text, char own) {
        return text.size() == 1 ? text.bytes()[0] : own;
    };
    numberStyle_.groupMark =
        //: Written between groups of three digits: "1.450.000". One character: English ",";
        //: a no-break space where the language groups with blanks.
        mark(localText("NumberStyle", ".", "group mark"), '.');
    numberStyle_.decimalMark =
        //: Written before the decimals: "86,4". One character: English ".".
        mark(localText("NumberStyle", ",", "decimal mark"), ',');
}

Cp1251Text Runtime::localText(const char* context, const char* source, const char* disambiguation,
                              int n) const {
    std::string text = translate_ ? translate_(context, source, disambiguation, n) : std::string();
    if (text.empty()) text = source;
    if (n >= 0) {
        const std::string count = std::to_string(n);
        for (std::size_t at = 0; (at = text.find("%n", at)) != std::string::npos;
             at += count.size())
            text.replace(at, 2, count);
    }
    return utf8ToCp1251(text);
}

} // namespace fli
