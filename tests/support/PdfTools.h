// Reading a PDF back as a person's tools see it, with poppler's command-line programs:
// its text laid out as on the page, its fonts, and a page as a picture.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fli::test {

// Runs `program` and returns what it wrote; a failure to run it fails the test.
inline QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The pages of the file as `pdftotext -layout` reads them (UTF-8), each split into its
// lines with the blanks at either end taken off and the empty lines left out.
inline std::vector<std::vector<std::string>> pdfPages(const QString& path) {
    const QString text =
        QString::fromUtf8(runTool("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}));
    std::vector<std::vector<std::string>> pages;
    for (const QString& page : text.split(QChar('\f'))) {
        std::vector<std::string> lines;
        for (const QString& line : page.split(QChar('\n'))) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty()) lines.push_back(trimmed.toStdString());
        }
        pages.push_back(std::move(lines));
    }
    // pdftotext ends every page with a form feed: the last piece is no page.
    if (!pages.empty() && pages.back().empty()) pages.pop_back();
    return pages;
}

// A line's words, joined by one blank: the columns as they read, whatever their gaps.
inline std::string words(const std::string& line) {
    return QString::fromStdString(line).simplified().toStdString();
}

// The lines of `pdffonts` after its two header lines.
inline QStringList pdfFonts(const QString& path) {
    QStringList lines =
        QString::fromUtf8(runTool("pdffonts", {path})).split('\n', Qt::SkipEmptyParts);
    return lines.mid(2);
}

// Page `page` (1-based) drawn at `dpi`.
inline QImage pdfPageImage(const QString& path, int page, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath("page");
    runTool("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                         QString::number(page), "-singlefile", path, stem});
    return QImage(stem + ".png");
}

} // namespace fli::test
