// The string table as it leaves the program: tab-separated text for the clipboard and a
// CSV file that a spreadsheet opens into columns. Pure functions over the cell texts.
#pragma once

#include "TableText.h"

#include <string>
#include <string_view>
#include <vector>

namespace fli {

// Lines of cells, Windows-1251.
using TableLines = std::vector<std::vector<std::string>>;

// A number written with `groupMark` between groups of three digits loses the marks, so
// that a spreadsheet reads a number whatever the language the table was shown in: with
// '.', '86.381' gives '86381', '> 2.147.483.647' gives '> 2147483647'. Everything else
// stays as it is ('Руб.', '1.5', '1.2.3').
std::string ungroupNumbers(std::string_view cell, char groupMark);

// The header line: each caption without its trailing blanks ('Мес. ' gives 'Мес.').
std::vector<std::string> exportHeader(const std::vector<TableColumn>& columns);

// Clipboard text (Windows-1251): cells joined by tabs, every line ended by "\n". A tab or
// line break inside a cell becomes a blank, so that it cannot split the line.
std::string tabSeparatedText(const TableLines& lines);

// A CSV file (bytes): UTF-8 with a byte-order mark, ";" between fields, CR LF after every
// line; a field holding ";", a double quote or a line break is put in double quotes, its
// own double quotes doubled.
std::string csvFile(const TableLines& lines);

} // namespace fli
