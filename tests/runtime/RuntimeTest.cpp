#include "runtime/Cp1251.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

using namespace fli;

TEST(SharedVariables, NamesFoldAsciiCaseOnlyAndCellsStartEmpty) {
    Runtime runtime;
    TData& str = runtime.sharedCell("str");
    EXPECT_TRUE(str.isNull());
    str = TData::integer(5);
    EXPECT_EQ(&runtime.sharedCell("Str"), &str);
    EXPECT_EQ(&runtime.sharedCell("STR"), &str);
    // Cyrillic "Б" and "б" are two names.
    runtime.sharedCell("\xC1") = TData::integer(1);
    EXPECT_TRUE(runtime.sharedCell("\xE1").isNull());
    // Other names are other cells; many of them do not move the first one.
    for (int i = 0; i < 1000; ++i)
        runtime.sharedCell(std::to_string(i)) = TData::integer(i);
    EXPECT_EQ(&runtime.sharedCell("sTr"), &str);
    EXPECT_EQ(str.idata, 5);
    // A fresh runtime has fresh cells.
    Runtime other;
    EXPECT_TRUE(other.sharedCell("str").isNull());
}

TEST(StartupHandlers, RunOnceInOrderIncludingThoseAddedWhileRunning) {
    Runtime runtime;
    std::vector<std::string> log;
    runtime.addStartupHandler([&] { log.push_back("main"); });
    runtime.addStartupHandler([&] {
        log.push_back("chart");
        // A window built by a handler adds its own: it runs in the same pass, last.
        runtime.addStartupHandler([&] { log.push_back("late"); });
    });
    runtime.addStartupHandler([&] { log.push_back("about"); });
    EXPECT_FALSE(runtime.startupComplete());
    EXPECT_EQ(runtime.pendingStartupHandlers(), 3u);

    runtime.runStartupHandlers();
    EXPECT_EQ(log, (std::vector<std::string>{"main", "chart", "about", "late"}));
    EXPECT_TRUE(runtime.startupComplete());
    EXPECT_EQ(runtime.pendingStartupHandlers(), 0u);
    runtime.runStartupHandlers();
    EXPECT_EQ(log.size(), 4u);
}

// Within one run a save dialog starts in the folder of the last file saved, whichever way
// it was saved; a path the dialog gave that was never written moves nothing.
TEST(DesktopCalls, ASaveDialogStartsInTheFolderLastSavedTo) {
    Runtime runtime;
    std::vector<std::string> folders;
    runtime.setSaveFileName([&](Element*, const Runtime::SaveQuestion& q) {
        folders.push_back(q.folder);
        return std::string("/chosen/never-written.csv");
    });
    auto ask = [&runtime](std::string folder = {}) {
        (void)runtime.saveFileName(nullptr,
                                   {{"Save"}, {"a.csv"}, {"CSV (*.csv)"}, std::move(folder)});
    };
    ask();
    runtime.fileSaved("/home/я/планы/вклад.csv");
    ask();
    ask("/asked"); // a folder asked for is kept
    runtime.fileSaved("/вклад.png");
    ask();
    runtime.fileSaved("вклад.pdf"); // no folder in it: the last one stays
    ask();
    EXPECT_EQ(folders, (std::vector<std::string>{"", "/home/я/планы", "/asked", "/", "/"}));
    EXPECT_EQ(runtime.lastSaveFolder(), "/");
}

TEST(DesktopCalls, GoThroughTheInstalledFunctions) {
    Runtime runtime;
    runtime.shellOpen({"open"}, {"x"}, {""}, 1); // nothing installed: nothing happens
    runtime.copyToClipboard({Runtime::ClipboardItem::Kind::Text, {"lost"}});
    EXPECT_EQ(runtime.saveFileName(nullptr, {{"Save"}, {"a.csv"}, {"CSV (*.csv)"}}),
              ""); // cancelled
    Element owner(runtime);
    std::vector<std::string> seen;
    runtime.setMessageBox([&](Element* o, std::string_view caption, std::string_view text) {
        EXPECT_EQ(o, &owner);
        seen.push_back(std::string(caption) + "|" + std::string(text));
    });
    runtime.setShellOpen(
        [&](const Cp1251Text& verb, const Cp1251Text& file, const Cp1251Text& params, int mode) {
            seen.push_back(verb.bytes() + "|" + file.bytes() + "|" + params.bytes() + "|" +
                           std::to_string(mode));
        });
    runtime.setSaveFileName([&](Element* o, const Runtime::SaveQuestion& q) {
        EXPECT_EQ(o, &owner);
        seen.push_back(cp1251ToUtf8(q.caption + "|" + q.defaultName + "|" + q.filter));
        return "/tmp/" + cp1251ToUtf8(q.defaultName);
    });
    runtime.setClipboard([&](const Runtime::ClipboardItem& item) {
        seen.push_back(
            (item.kind == Runtime::ClipboardItem::Kind::Png ? "png|" : "text|") +
            (item.kind == Runtime::ClipboardItem::Kind::Png ? item.png : item.text.bytes()));
    });
    runtime.messageBox(&owner, {"String-Debug"}, {"text"});
    runtime.shellOpen({"open"}, {"http://example.org/"}, {""}, 1);
    EXPECT_EQ(runtime.saveFileName(&owner, {{"Save"}, {"a.csv"}, {"CSV (*.csv)"}}), "/tmp/a.csv");
    runtime.copyToClipboard({.kind = Runtime::ClipboardItem::Kind::Png, .png = "\x89PNG"});
    EXPECT_EQ(seen, (std::vector<std::string>{"String-Debug|text", "open|http://example.org/||1",
                                              "Save|a.csv|CSV (*.csv)", "png|\x89PNG"}));
}

// One box function, in UTF-8: a path keeps the letters Windows-1251 has not, and the
// program's own Windows-1251 texts arrive converted.
TEST(DesktopCalls, BothEntriesReachTheOneBoxInUtf8) {
    Runtime runtime;
    std::vector<std::string> seen;
    runtime.setMessageBox([&](Element*, std::string_view caption, std::string_view text) {
        seen.push_back(std::string(caption) + "|" + std::string(text));
    });
    runtime.messageBoxUtf8(nullptr, "Файл не сохранён", "/tmp/Übersicht/x.csv");
    runtime.messageBox(nullptr, {"String-Debug"},
                       Cp1251Text::fromBytes("\xC8\xF2\xEE\xE3")); // "Итог"
    EXPECT_EQ(seen, (std::vector<std::string>{"Файл не сохранён|/tmp/Übersicht/x.csv",
                                              "String-Debug|Итог"}));
}
