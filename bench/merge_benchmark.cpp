#include "merge/CsvReader.h"
#include "merge/MergeError.h"
#include "merge/MergeList.h"
#include "merge/PlainTextReader.h"
#include "merge/SourceText.h"
#include "merge/VCardReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

// The address list readers on their own, in memory: each must be linear in its input,
// however the input is laid out (targets: the time per line or per byte the same at every
// size).
namespace {

// One card whose note is quoted-printable over as many physical lines, each ending in a
// soft line break; withColon says whether the property's head ends in its colon, or the
// colon never comes and the whole line is its head.
QByteArray QuotedPrintableCard(int lines, bool withColon)
{
    QByteArray card = "BEGIN:VCARD\nVERSION:2.1\nFN:Erika Mustermann\nADR;WORK:;;Heidestr. 17;K=C3=B6ln;;51147;\n";
    card += withColon ? "NOTE;ENCODING=QUOTED-PRINTABLE:=\n" : "NOTE;ENCODING=QUOTED-PRINTABLE=\n";
    for (int line = 0; line < lines; ++line)
        card += "caf=C3=A9 au lait=\n";
    card += "end\nEND:VCARD\n";
    return card;
}

void ReadQuotedPrintableVCard(benchmark::State &state, bool withColon)
{
    const QByteArray card = QuotedPrintableCard(int(state.range(0)), withColon);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadVCards(card, QStringLiteral("cards.vcf"), QLocale::Germany));
    state.counters["lines"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void QuotedPrintableWithoutColon(benchmark::State &state)
{
    ReadQuotedPrintableVCard(state, false);
}
BENCHMARK(QuotedPrintableWithoutColon)->Arg(50000)->Arg(100000)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);

void QuotedPrintableWithColon(benchmark::State &state)
{
    ReadQuotedPrintableVCard(state, true);
}
BENCHMARK(QuotedPrintableWithColon)->Arg(50000)->Arg(100000)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);

// A CSV list of one record whose street is one field of as many megabytes, in quotes with
// a line break every 20 characters or without.
void CsvLongField(benchmark::State &state, bool quotedLines)
{
    const qsizetype bytes = qsizetype(state.range(0)) * 1024 * 1024;
    QByteArray csv = "Name,Street,City\nErika,";
    if (quotedLines) {
        csv += '"';
        while (csv.size() < bytes)
            csv += "19 Heidestrasse\nApt ";
        csv += '"';
    } else {
        csv += QByteArray(bytes, 'x');
    }
    csv += ",Koeln\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCsv(csv, QStringLiteral("list.csv")));
    state.SetBytesProcessed(state.iterations() * csv.size());
}

void CsvFieldOfMegabytes(benchmark::State &state)
{
    CsvLongField(state, false);
}
BENCHMARK(CsvFieldOfMegabytes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void CsvQuotedFieldOfMegabytesInLines(benchmark::State &state)
{
    CsvLongField(state, true);
}
BENCHMARK(CsvQuotedFieldOfMegabytesInLines)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Pasted addresses: one block of as many lines, and as many blocks of three lines.
void PlainTextLines(benchmark::State &state, bool oneBlock)
{
    QByteArray text;
    for (int line = 0; line < state.range(0); ++line)
        text += oneBlock || line % 4 != 3 ? "27 Harbour View, Penzance\n" : "\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadPlainText(DecodeSourceText(text)));
    state.counters["lines"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void PlainTextOneBlock(benchmark::State &state)
{
    PlainTextLines(state, true);
}
BENCHMARK(PlainTextOneBlock)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void PlainTextManyBlocks(benchmark::State &state)
{
    PlainTextLines(state, false);
}
BENCHMARK(PlainTextManyBlocks)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A list of as many rows read into its temporary file, as --merge and the window read it,
// and every record read back.
void ListIntoFileAndBack(benchmark::State &state)
{
    QByteArray csv = "Name,Street,City\n";
    for (int row = 0; row < state.range(0); ++row)
        csv += "Erika Mustermann " + QByteArray::number(row) + ",\"Heidestra\xc3\x9f" "e 17\",51147 K\xc3\xb6ln\n";
    for (auto _ : state) {
        QBuffer device(&csv);
        device.open(QIODevice::ReadOnly);
        const MergeList list = ReadMergeList(MergeSourceKind::Csv, device, QStringLiteral("list.csv"));
        for (int index = 0; index < list.Count(); ++index)
            benchmark::DoNotOptimize(list.Record(index));
    }
    state.counters["rows"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ListIntoFileAndBack)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
