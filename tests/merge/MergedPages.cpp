#include "MergedPages.h"

#include <QFile>
#include <QProcessEnvironment>
#include <algorithm>

namespace {

bool RightToLeft(QChar c)
{
    const QChar::Direction direction = c.direction();
    return direction == QChar::DirR || direction == QChar::DirAL;
}

// pdftotext gives a right-to-left line in the order it stands on the page: its runs come
// back to reading order, the letters of a right-to-left run reversed, digits and Latin kept.
QString ReadingOrder(const QString &line)
{
    if (std::none_of(line.begin(), line.end(), RightToLeft))
        return line;
    // Spaces and marks between two left-to-right characters belong to them; any others
    // to the right-to-left line.
    QList<int> strong(line.size(), 0);  // 1 left to right, -1 right to left, 0 neither
    for (qsizetype i = 0; i < line.size(); ++i)
        strong[i] = RightToLeft(line[i]) ? -1 : line[i].isLetterOrNumber() ? 1 : 0;
    QStringList runs;
    QList<bool> rightToLeft;
    for (qsizetype i = 0; i < line.size(); ++i) {
        bool rtl = strong[i] < 0;
        if (strong[i] == 0) {
            qsizetype before = i, after = i;
            while (before >= 0 && strong[before] == 0)
                --before;
            while (after < line.size() && strong[after] == 0)
                ++after;
            rtl = !(before >= 0 && after < line.size() && strong[before] > 0 && strong[after] > 0);
        }
        if (rightToLeft.isEmpty() || rightToLeft.last() != rtl) {
            runs.append(QString());
            rightToLeft.append(rtl);
        }
        runs.last().append(line[i]);
    }
    QString out;
    for (qsizetype i = runs.size() - 1; i >= 0; --i) {
        QString run = runs[i];
        if (rightToLeft[i])
            std::reverse(run.begin(), run.end());
        out += run;
    }
    return out.trimmed();
}

}  // namespace

QStringList PageLines(const PdfPage &page)
{
    // A row gathers the words whose middles lie near its first word's: words of one line in
    // different fonts (digits beside Han or Hangul) stand a little higher or lower, less
    // than half a line.
    QList<PdfWord> words = page.words;
    std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) { return a.box.top() < b.box.top(); });
    QList<QList<PdfWord>> rows;
    for (const PdfWord &word : words) {
        if (!rows.isEmpty()) {
            const QRectF &first = rows.last().first().box;
            if (word.box.center().y() - first.center().y() < 0.45 * std::min(first.height(), word.box.height())) {
                rows.last().append(word);
                continue;
            }
        }
        rows.append(QList<PdfWord>{word});
    }
    QStringList lines;
    for (QList<PdfWord> &row : rows) {
        std::sort(row.begin(), row.end(), [](const PdfWord &a, const PdfWord &b) { return a.box.left() < b.box.left(); });
        // Words that touch were split by the reader (a change of font or script), not by a space.
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0 && row[i].box.left() - row[i - 1].box.right() > 0.15 * row[i].box.height())
                line += u' ';
            line += row[i].text;
        }
        lines.append(ReadingOrder(line));
    }
    return lines;
}

ProgramRun MergeOntoAddressDesign(const QStringList &designLines, const QString &design, const QString &list,
                                  const QString &pdf, const QString &home, const QString &sender)
{
    WriteAddressDocument(design, designLines);
    QProcessEnvironment environment;
    if (!sender.isEmpty()) {
        environment.insert("LC_ALL", sender + ".UTF-8");
        environment.insert("LANG", sender + ".UTF-8");
    }
    return RunStampwell({"--pdf", design, pdf, "--merge", list}, home, environment);
}

void WriteList(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
