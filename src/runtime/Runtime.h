// Program-wide state of the element library: the event dispatch switch, the start-up
// handlers, the shared variable cells, and the ways out to the desktop (message boxes,
// the shell's "open", the save dialog, the clipboard and the print preview). One object; a
// test makes a fresh one.
#pragma once

#include "AmountText.h"
#include "Cp1251.h"
#include "TData.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fli {

class Element;
// The printer a document draws itself onto: the desktop's own object, which the runtime
// only hands along.
class PrintTarget;

class Runtime {
public:
    // Shows a modal message box with an OK button. `owner` is the window element that
    // owns it, or null for none. Caption and text are UTF-8: a box may quote the world
    // outside the program, such as a path as the file system spells it, with letters
    // Windows-1251 has not.
    using MessageBoxFn =
        std::function<void(Element* owner, std::string_view caption, std::string_view text)>;
    // Asks the desktop to perform `verb` on `file`.
    using ShellOpenFn = std::function<void(const Cp1251Text& verb, const Cp1251Text& file,
                                           const Cp1251Text& parameters, int showMode)>;

    // What a save dialog asks for. `defaultName` is a bare file name ("вклад.csv").
    // `filter` is one "Description (*.ext)" entry. `folder` is where the dialog starts, as
    // the file system spells it (UTF-8); empty, the desktop decides.
    struct SaveQuestion {
        Cp1251Text caption;
        Cp1251Text defaultName;
        Cp1251Text filter;
        std::string folder = {};
    };
    // Asks where to save. Returns the chosen path as the file system spells it (UTF-8:
    // a folder may hold letters that Windows-1251 has not), or an empty text when the
    // person cancels.
    using SaveFileNameFn = std::function<std::string(Element* owner, const SaveQuestion&)>;

    // What goes onto the clipboard: a text, or a picture as PNG file bytes (which keep
    // every pixel exactly).
    struct ClipboardItem {
        enum class Kind { Text, Png };
        Kind kind = Kind::Text;
        Cp1251Text text = {}; // Kind::Text
        std::string png = {}; // Kind::Png
    };
    using ClipboardFn = std::function<void(const ClipboardItem&)>;

    // A document for the print preview: its name (the preview's caption and the print
    // job's name) and how it draws itself, every page, onto a printer. The preview calls
    // `paint` as often as it needs pages, and the person prints from there.
    struct PrintJob {
        Cp1251Text title;
        std::function<void(PrintTarget&)> paint;
    };
    using PrintPreviewFn = std::function<void(Element* owner, const PrintJob&)>;

    // The catalogue's entry for one of the program's texts, UTF-8 as the catalogue holds it,
    // "%n" still in it; empty when it has none. `context` names the place the text stands
    // in, `source` is the Russian original as the code writes it (UTF-8), `disambiguation`
    // tells two equal originals apart, and a count `n` of 0 or more picks the plural form.
    using TranslateFn = std::function<std::string(const char* context, const char* source,
                                                  const char* disambiguation, int n)>;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // While the dispatch is inert no event fires and no data read reaches its source.
    bool dispatchLive() const { return live_; }
    void setDispatchLive(bool live) { live_ = live; }

    // Start-up handlers: every window element registers one when it is built. They run
    // once, in order, at the main window's run step; a window built after that point
    // (the flag is set) has its handler run at once by whoever builds it.
    void addStartupHandler(std::function<void()> handler);
    bool startupComplete() const { return startupComplete_; }
    void setStartupComplete(bool complete) { startupComplete_ = complete; }
    // Runs every pending handler in the order added, empties the list, sets the flag.
    void runStartupHandlers();
    std::size_t pendingStartupHandlers() const { return startupHandlers_.size(); }

    // The cell of a shared variable; names compare after lower-casing ASCII letters.
    // Created empty (Null) on first use; the reference stays valid for the whole run.
    TData& sharedCell(std::string_view name);

    // While set, every element built or freed is appended to it, in order (tests check
    // the order in which the schemes free their elements).
    struct ElementLog {
        std::vector<const Element*> created;
        std::vector<const Element*> freed;
    };
    void setElementLog(ElementLog* log) { elementLog_ = log; }
    ElementLog* elementLog() const { return elementLog_; }

    // The application's main window element (owner of formula error boxes).
    Element* mainWindow() const { return mainWindow_; }
    void setMainWindow(Element* window) { mainWindow_ = window; }

    // The one way to a message box. Without one attached (a command-line tool) the box is
    // said on standard error.
    void setMessageBox(MessageBoxFn fn) { messageBox_ = std::move(fn); }
    void messageBoxUtf8(Element* owner, std::string_view caption, std::string_view text);
    // The same box for the program's own texts.
    void messageBox(Element* owner, const Cp1251Text& caption, const Cp1251Text& text);

    void setShellOpen(ShellOpenFn fn) { shellOpen_ = std::move(fn); }
    void shellOpen(const Cp1251Text& verb, const Cp1251Text& file, const Cp1251Text& parameters,
                   int showMode);

    // Without a desktop attached nobody can answer: the question counts as cancelled. A
    // question without a folder starts in the folder of the last file saved in this run.
    void setSaveFileName(SaveFileNameFn fn) { saveFileName_ = std::move(fn); }
    std::string saveFileName(Element* owner, const SaveQuestion& question);
    // A file has been saved at `path` (UTF-8): the next save dialog starts in its folder.
    void fileSaved(std::string_view path);
    const std::string& lastSaveFolder() const { return lastSaveFolder_; }

    // Without a desktop attached there is no clipboard: nothing happens.
    void setClipboard(ClipboardFn fn) { clipboard_ = std::move(fn); }
    void copyToClipboard(const ClipboardItem& item);

    // Without a desktop attached there is no printer: nothing happens.
    void setPrintPreview(PrintPreviewFn fn) { printPreview_ = std::move(fn); }
    void printPreview(Element* owner, const PrintJob& job);

    // The program's own words in the language the person reads, the one way every text of
    // the program is asked for (the widgets' menus and dialogs too): the catalogue's entry, or the
    // Russian original where it has none or none is attached (a test, a program without a desktop),
    // with the count `n` written for "%n".
    void setTranslate(TranslateFn fn);
    Cp1251Text localText(const char* context, const char* source,
                         const char* disambiguation = nullptr, int n = -1) const;
    // How the person's language writes numbers, as its catalogue says; the program's own
    // Russian style without one. Read again whenever a catalogue is attached.
    const NumberStyle& numberStyle() const { return numberStyle_; }

private:
    bool live_ = false;
    bool startupComplete_ = false;
    std::vector<std::function<void()>> startupHandlers_;
    std::unordered_map<std::string, TData> shared_;
    ElementLog* elementLog_ = nullptr;
    Element* mainWindow_ = nullptr;
    MessageBoxFn messageBox_;
    ShellOpenFn shellOpen_;
    SaveFileNameFn saveFileName_;
    std::string lastSaveFolder_;
    ClipboardFn clipboard_;
    PrintPreviewFn printPreview_;
    TranslateFn translate_;
    NumberStyle numberStyle_;
};

} // namespace fli
