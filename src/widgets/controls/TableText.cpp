/*
 * Reads and writes the table's column setting and cuts row texts into a fixed number of cells. It
 * also keeps per-character advances in 64ths of a pixel, which textAdvance and widenColumns sum to
 * size columns without laying text out.
 */
#include "TableText.h"

#include <algorithm>
#include <cmath>

namespace fli {
namespace {

// A width part: decimal digits only, up to a sane size for a column.
bool readWidth(std::string_view part, int& width) {
    // More than five digits is refused outright, so v stays below 100000 and cannot overflow; the
    // result is then capped at 32767.
    if (part.empty() || part.size() > 5) return false;
    int v = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    width = std::min(v, 32767);
    return true;
}

} // namespace

std::vector<TableColumn> parseTableColumns(std::string_view setting, int defaultWidth,
                                           ColumnAlign defaultAlign) {
    std::vector<TableColumn> columns;
    std::size_t pos = 0;
    while (pos < setting.size()) {
        std::size_t end = setting.find('\n', pos);
        std::string_view line =
            setting.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // pos moves past the line break. After a final break it equals the size, so the loop stops
        // without reading an empty line.
        pos = end == std::string_view::npos ? setting.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::string_view parts[4];
        int count = 0;
        // At most three '=' are cut, and the fourth part ends at any further '='. So 'a=10==1=x'
        // still gets width 10 and aligns right.
        while (count < 3) {
            std::size_t eq = line.find('=');
            if (eq == std::string_view::npos) break;
            parts[count++] = line.substr(0, eq);
            line.remove_prefix(eq + 1);
        }
        std::size_t eq = line.find('=');
        parts[count] = line.substr(0, eq);

        TableColumn column;
        column.caption = std::string(parts[0]);
        column.width = defaultWidth;
        if (count >= 1) readWidth(parts[1], column.width);
        column.align = defaultAlign;
        if (count >= 3 && parts[3].size() == 1 && parts[3][0] >= '0' && parts[3][0] <= '2')
            column.align = ColumnAlign(parts[3][0] - '0');
        columns.push_back(std::move(column));
    }
    return columns;
}

std::string formatTableColumns(const std::vector<TableColumn>& columns) {
    std::string out;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i) out += "\r\n";
        out += columns[i].caption + '=' + std::to_string(columns[i].width) +
               "==" + std::to_string(int(columns[i].align));
    }
    return out;
}

std::vector<std::string> splitTableRow(std::string_view text, char separator, int columnCount) {
    std::vector<std::string> cells(std::size_t(std::max(columnCount, 0)));
    // With a separator after the last piece, every piece ends at a separator; the
    // extra piece of a text that ends with one is an empty cell of its own.
    std::size_t pos = 0;
    std::size_t column = 0;
    do {
        std::size_t end = text.find(separator, pos);
        if (end == std::string_view::npos) end = text.size();
        if (column < cells.size()) cells[column] = std::string(text.substr(pos, end - pos));
        ++column;
        pos = end + 1;
    } while (pos <= text.size() && column < cells.size());
    return cells;
}

void CharAdvances::set(unsigned char c, double pixels) {
    // A negative advance counts as zero, and each advance is rounded up to whole 64ths: 7.01 px
    // gives ceil(448.64) = 449 units. widest only grows.
    units[c] = std::int32_t(std::ceil(std::max(pixels, 0.0) * 64));
    widest = std::max(widest, units[c]);
}

bool widenColumns(std::vector<int>& widths, const std::vector<std::string>& cells,
                  const CharAdvances& advances, int padding) {
    return widenColumns(widths, cells, advances, padding, [](char c) { return c; });
}

} // namespace fli
