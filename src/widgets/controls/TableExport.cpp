/*
 * Turns table lines of Windows-1251 cells into export text. ungroupNumbers rewrites the grouped
 * numbers in a cell, and exportHeader trims the captions. The two writers serialise whole lines:
 * tab-separated Windows-1251 for the clipboard, or semicolon CSV converted to UTF-8.
 */
#include "TableExport.h"

#include "runtime/Cp1251.h"

namespace fli {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// 'd', 'dd' or 'ddd', then one or more '.ddd' (with the group mark for '.'): the whole of
// a run of digits and marks.
bool isGroupedNumber(std::string_view run, char groupMark) {
    // The first mark must come after one to three digits, so '1234.567' fails here.
    const std::size_t firstDot = run.find(groupMark);
    if (firstDot == std::string_view::npos || firstDot == 0 || firstDot > 3) return false;
    // After the first mark, the rest must be whole mark-plus-three-digit groups: '86.381' has size
    // 6 and firstDot 2, which leaves 4.
    if ((run.size() - firstDot) % 4 != 0) return false;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const bool dotPlace = i >= firstDot && (i - firstDot) % 4 == 0;
        if (dotPlace ? run[i] != groupMark : !isDigit(run[i])) return false;
    }
    return true;
}

} // namespace

std::string ungroupNumbers(std::string_view cell, char groupMark) {
    std::string out;
    out.reserve(cell.size());
    std::size_t i = 0;
    while (i < cell.size()) {
        if (!isDigit(cell[i])) {
            out += cell[i++];
            continue;
        }
        // A run takes every digit and mark that follows, and is judged whole. '1.2.3' fails as one
        // run and is kept, and so does '1.000.' when a full stop follows the number.
        std::size_t end = i;
        while (end < cell.size() && (isDigit(cell[end]) || cell[end] == groupMark))
            ++end;
        const std::string_view run = cell.substr(i, end - i);
        if (isGroupedNumber(run, groupMark)) {
            for (char c : run)
                if (c != groupMark) out += c;
        } else {
            out += run;
        }
        i = end;
    }
    return out;
}

std::vector<std::string> exportHeader(const std::vector<TableColumn>& columns) {
    std::vector<std::string> header;
    header.reserve(columns.size());
    for (const TableColumn& column : columns) {
        std::string_view caption = column.caption;
        while (!caption.empty() && caption.back() == ' ')
            caption.remove_suffix(1);
        header.emplace_back(caption);
    }
    return header;
}

std::string tabSeparatedText(const TableLines& lines) {
    std::string out;
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            if (c > 0) out += '\t';
            for (char ch : line[c])
                out += (ch == '\t' || ch == '\r' || ch == '\n') ? ' ' : ch;
        }
        out += '\n';
    }
    return out;
}

std::string csvFile(const TableLines& lines) {
    std::string out = "\xEF\xBB\xBF";
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            if (c > 0) out += ';';
            // Each cell is converted to UTF-8 before the quoting test, so the test sees the bytes
            // that are written.
            const std::string field = cp1251BytesToUtf8(line[c]);
            if (field.find_first_of(";\"\r\n") == std::string::npos) {
                out += field;
                continue;
            }
            out += '"';
            for (char ch : field) {
                // Each quote is written twice, so a"b becomes "a""b".
                if (ch == '"') out += '"';
                out += ch;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

} // namespace fli
