// Program-wide state of the element library: the event dispatch switch, the start-up
// handlers, the shared variable cells, and the two ways out to the desktop (message
// boxes and the shell's "open"). One object; a test makes a fresh one.
#pragma once

#include "TData.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fli {

class Element;

class Runtime {
public:
    // Shows a modal message box with an OK button. `owner` is the window element that
    // owns it, or null for none. Caption and text are Windows-1251.
    using MessageBoxFn =
        std::function<void(Element* owner, std::string_view caption, std::string_view text)>;
    // Asks the desktop to perform `verb` on `file` (Windows-1251 texts).
    using ShellOpenFn = std::function<void(std::string_view verb, std::string_view file,
                                           std::string_view parameters, int showMode)>;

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

    // The application's main window element (owner of formula error boxes).
    Element* mainWindow() const { return mainWindow_; }
    void setMainWindow(Element* window) { mainWindow_ = window; }

    void setMessageBox(MessageBoxFn fn) { messageBox_ = std::move(fn); }
    void messageBox(Element* owner, std::string_view caption, std::string_view text);

    void setShellOpen(ShellOpenFn fn) { shellOpen_ = std::move(fn); }
    void shellOpen(std::string_view verb, std::string_view file, std::string_view parameters,
                   int showMode);

private:
    bool live_ = false;
    bool startupComplete_ = false;
    std::vector<std::function<void()>> startupHandlers_;
    std::unordered_map<std::string, TData> shared_;
    Element* mainWindow_ = nullptr;
    MessageBoxFn messageBox_;
    ShellOpenFn shellOpen_;
};

} // namespace fli
