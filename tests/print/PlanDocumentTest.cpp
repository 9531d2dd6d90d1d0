// The texts the printed plan makes of its settings.
#include "runtime/Cp1251.h"
#include "widgets/print/PlanDocument.h"

#include <gtest/gtest.h>

namespace fli {
namespace {

struct StemCase {
    const char* name;
    const char* title; // UTF-8 here, Windows-1251 in the program
    const char* stem;
};

class FileStemTest : public ::testing::TestWithParam<StemCase> {};

TEST_P(FileStemTest, NoCharacterThatAFileSystemRefuses) {
    const StemCase& c = GetParam();
    EXPECT_EQ(cp1251ToUtf8(planFileStem(utf8ToCp1251(c.title))), c.stem);
}

const StemCase kStemCases[] = {
    {"TheProgramsTitle", "ФЛИ-2011: план вклада", "ФЛИ-2011 - план вклада"},
    {"AlreadyAName", "вклад", "вклад"},
    {"EveryRefusedCharacter", "a:b/c\\d*e?f\"g<h>i|j", "a - b - c - d - e - f - g - h - i - j"},
    {"ARunOfThemIsOneDash", "a :: b", "a - - b"},
    {"ControlCharacters", "a\tb\nc", "a - b - c"},
    // Windows refuses a name that ends in a dot or a blank; a leading dot hides a file.
    {"NothingAtEitherEnd", " .план вклада. ", "план вклада"},
    {"NothingLeft", ":?*", "plan"},
};
INSTANTIATE_TEST_SUITE_P(PlanDocument, FileStemTest, ::testing::ValuesIn(kStemCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fli
