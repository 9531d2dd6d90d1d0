// The two text formats of the string table: its column setting and its row texts.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fli {

enum class ColumnAlign { Left = 0, Right = 1, Centre = 2 };

struct TableColumn {
    std::string caption; // exactly as written, blanks kept
    int width = 0;       // pixels
    ColumnAlign align = ColumnAlign::Left;
};

// Reads a column setting: one line per column (lines end with CR LF; a last line break
// adds no column), each line "caption=width=image=alignment" cut at each "=" from the
// left, every part after the caption optional. A missing or unreadable width or
// alignment takes the default; the image part is not used.
std::vector<TableColumn> parseTableColumns(std::string_view setting, int defaultWidth,
                                           ColumnAlign defaultAlign);

// A column setting in its full four-part form ('Мес. =30==1'), lines joined by CR LF.
std::string formatTableColumns(const std::vector<TableColumn>& columns);

// Splits a row text into the cells of a row of `columnCount` columns: every separator
// ends a cell (no quoting), pieces beyond the last column are dropped, columns without
// a piece stay empty. 'a;;c' gives a, "", c; 'x;' gives x, "", "".
std::vector<std::string> splitTableRow(std::string_view text, char separator, int columnCount);

// The advance of every Windows-1251 character in one font, in 64ths of a pixel, each
// rounded up: whole numbers add up fast and exactly, and a sum is never too small.
struct CharAdvances {
    std::array<std::int32_t, 256> units{};
    std::int32_t widest = 0; // the largest of them
    void set(unsigned char c, double pixels);
};

// The width `text` takes in that font, in pixels: its characters' advances added up,
// rounded up. Summing characters is far cheaper than laying the text out, and never
// less: the fonts only ever kern characters closer. `byte` gives a character's
// Windows-1251 byte, so that the printed plan's Unicode texts (each of whose characters
// has one) measure as the window's table measures its own.
template <class Text, class Byte>
int textAdvance(const Text& text, const CharAdvances& advances, Byte byte) {
    std::int64_t sum = 0;
    for (const auto c : text)
        sum += advances.units[static_cast<unsigned char>(byte(c))];
    return int((sum + 63) / 64);
}
inline int textAdvance(std::string_view text, const CharAdvances& advances) {
    return textAdvance(text, advances, [](char c) { return c; });
}

// Widens `widths` (one per column) so that each column holds its cell of `cells` with
// `padding` pixels beside the text, its characters' bytes given by `byte` as for
// textAdvance. Columns only grow; returns whether any did. A cell too short to need more
// room even in the widest character is not measured.
template <class Text, class Byte>
bool widenColumns(std::vector<int>& widths, const std::vector<Text>& cells,
                  const CharAdvances& advances, int padding, Byte byte) {
    bool widened = false;
    const std::size_t count = std::min(widths.size(), cells.size());
    for (std::size_t c = 0; c < count; ++c) {
        const std::int64_t room = std::int64_t(widths[c] - padding) * 64;
        if (std::int64_t(cells[c].size()) * advances.widest <= room) continue;
        const int need = textAdvance(cells[c], advances, byte) + padding;
        if (need > widths[c]) {
            widths[c] = need;
            widened = true;
        }
    }
    return widened;
}
bool widenColumns(std::vector<int>& widths, const std::vector<std::string>& cells,
                  const CharAdvances& advances, int padding);

} // namespace fli
