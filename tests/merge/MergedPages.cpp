#include "MergedPages.h"

#include <algorithm>
#include <map>

QStringList PageLines(const PdfPage &page)
{
    std::map<int, QList<PdfWord>> rows;
    for (const PdfWord &word : page.words)
        rows[qRound(word.box.center().y())].append(word);
    QStringList lines;
    for (auto &[y, words] : rows) {
        std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) { return a.box.left() < b.box.left(); });
        QStringList texts;
        for (const PdfWord &word : words)
            texts.append(word.text);
        lines.append(texts.join(u' '));
    }
    return lines;
}
