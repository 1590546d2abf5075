/*
 * Resolves a country, however a list writes it, to its alpha-2 code, and lays an address out in
 * lines by that country's postal format. CountryCode looks the spelling up in a table built once.
 * ComposeAddressBlock uses that code to pick a format, fills it line by line through Fields and
 * FillLine, then inserts the fields the format has no place for and ends with the country.
 * ComposeLabelBlock starts from lines already written and only drops repeats and the sender's
 * country. Names are compared in their Normalised form, so a key must pass through it both on
 * insertion and on lookup.
 */
#include "merge/AddressBlock.h"

#include "merge/CountryFormats.h"
#include "merge/CountryNames.h"

#include <QHash>
#include <optional>

namespace {

// Formats for a country the table does not know: street, then postal code and locality.
constexpr char16_t kGeneralFormat[] = u"%N%n%O%n%A%n%Z %C";

// ISO 3166 alpha-3 codes by alpha-2, for the lists that write those.
constexpr const char *kAlpha3[] = {
    "ADAND", "AEARE", "AFAFG", "AGATG", "AIAIA", "ALALB", "AMARM", "AOAGO", "AQATA", "ARARG", "ASASM", "ATAUT",
    "AUAUS", "AWABW", "AXALA", "AZAZE", "BABIH", "BBBRB", "BDBGD", "BEBEL", "BFBFA", "BGBGR", "BHBHR", "BIBDI",
    "BJBEN", "BLBLM", "BMBMU", "BNBRN", "BOBOL", "BQBES", "BRBRA", "BSBHS", "BTBTN", "BVBVT", "BWBWA", "BYBLR",
    "BZBLZ", "CACAN", "CCCCK", "CDCOD", "CFCAF", "CGCOG", "CHCHE", "CICIV", "CKCOK", "CLCHL", "CMCMR", "CNCHN",
    "COCOL", "CRCRI", "CUCUB", "CVCPV", "CWCUW", "CXCXR", "CYCYP", "CZCZE", "DEDEU", "DJDJI", "DKDNK", "DMDMA",
    "DODOM", "DZDZA", "ECECU", "EEEST", "EGEGY", "EHESH", "ERERI", "ESESP", "ETETH", "FIFIN", "FJFJI", "FKFLK",
    "FMFSM", "FOFRO", "FRFRA", "GAGAB", "GBGBR", "GDGRD", "GEGEO", "GFGUF", "GGGGY", "GHGHA", "GIGIB", "GLGRL",
    "GMGMB", "GNGIN", "GPGLP", "GQGNQ", "GRGRC", "GSSGS", "GTGTM", "GUGUM", "GWGNB", "GYGUY", "HKHKG", "HMHMD",
    "HNHND", "HRHRV", "HTHTI", "HUHUN", "IDIDN", "IEIRL", "ILISR", "IMIMN", "ININD", "IOIOT", "IQIRQ", "IRIRN",
    "ISISL", "ITITA", "JEJEY", "JMJAM", "JOJOR", "JPJPN", "KEKEN", "KGKGZ", "KHKHM", "KIKIR", "KMCOM", "KNKNA",
    "KPPRK", "KRKOR", "KWKWT", "KYCYM", "KZKAZ", "LALAO", "LBLBN", "LCLCA", "LILIE", "LKLKA", "LRLBR", "LSLSO",
    "LTLTU", "LULUX", "LVLVA", "LYLBY", "MAMAR", "MCMCO", "MDMDA", "MEMNE", "MFMAF", "MGMDG", "MHMHL", "MKMKD",
    "MLMLI", "MMMMR", "MNMNG", "MOMAC", "MPMNP", "MQMTQ", "MRMRT", "MSMSR", "MTMLT", "MUMUS", "MVMDV", "MWMWI",
    "MXMEX", "MYMYS", "MZMOZ", "NANAM", "NCNCL", "NENER", "NFNFK", "NGNGA", "NINIC", "NLNLD", "NONOR", "NPNPL",
    "NRNRU", "NUNIU", "NZNZL", "OMOMN", "PAPAN", "PEPER", "PFPYF", "PGPNG", "PHPHL", "PKPAK", "PLPOL", "PMSPM",
    "PNPCN", "PRPRI", "PSPSE", "PTPRT", "PWPLW", "PYPRY", "QAQAT", "REREU", "ROROU", "RSSRB", "RURUS", "RWRWA",
    "SASAU", "SBSLB", "SCSYC", "SDSDN", "SESWE", "SGSGP", "SHSHN", "SISVN", "SJSJM", "SKSVK", "SLSLE", "SMSMR",
    "SNSEN", "SOSOM", "SRSUR", "SSSSD", "STSTP", "SVSLV", "SXSXM", "SYSYR", "SZSWZ", "TCTCA", "TDTCD", "TFATF",
    "TGTGO", "THTHA", "TJTJK", "TKTKL", "TLTLS", "TMTKM", "TNTUN", "TOTON", "TRTUR", "TTTTO", "TVTUV", "TWTWN",
    "TZTZA", "UAUKR", "UGUGA", "UMUMI", "USUSA", "UYURY", "UZUZB", "VAVAT", "VCVCT", "VEVEN", "VGVGB", "VIVIR",
    "VNVNM", "VUVUT", "WFWLF", "WSWSM", "XKXKX", "YEYEM", "YTMYT", "ZAZAF", "ZMZMB", "ZWZWE",
};

// Case, spacing and the accents of Latin letters do not count: lists write "Osterreich" and
// "ESPANA" too.
QString Normalised(const QString &text)
{
    // The decomposed form splits an accented letter into the letter and its mark, so the loop
    // below can drop the mark alone.
    const QString decomposed = text.simplified().toLower().normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    // A mark goes only when the last character kept is Latin. As dropped marks are not kept, a
    // second mark on the same letter still sees the letter and goes too: "Österreich" gives
    // "osterreich". Marks of other scripts stay, since there they can tell two words apart.
    for (QChar c : decomposed)
        if (!(c.category() == QChar::Mark_NonSpacing && !kept.isEmpty() && kept.back().script() == QChar::Script_Latin))
            kept.append(c);
    return kept.normalized(QString::NormalizationForm_C);
}

// Normalised names and codes to alpha-2 codes, built on the first call and kept. The order of the
// steps is their precedence: a later add replaces an earlier entry with the same key, so moving a
// step can change which country a name stands for.
const QHash<QString, QString> &CountryCodes()
{
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> names;
        // The size test keeps out territories that have no two-letter code, such as AnyTerritory
        // or a world region.
        const auto add = [&names](const QString &name, const QString &code) {
            if (!name.isEmpty() && code.size() == 2)
                names.insert(Normalised(name), code);
        };
        for (const CountryFormat &format : CountryFormats())
            add(QString::fromUtf16(format.code), QString::fromUtf16(format.code));
        const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales) {
            const QString code = QLocale::territoryToCode(locale.territory());
            add(locale.nativeTerritoryName(), code);
            add(QLocale::territoryToString(locale.territory()), code);
        }
        // The locales reach only territories that some locale is written for; this walk adds the
        // English names of the others.
        for (int territory = QLocale::AnyTerritory + 1; territory <= QLocale::LastTerritory; ++territory) {
            const auto each = QLocale::Territory(territory);
            add(QLocale::territoryToString(each), QLocale::territoryToCode(each));
        }
        // Names in other languages never replace a code or a name the system's locales give.
        for (const CountryName &each : CountryNames()) {
            // Normalised here rather than by add, because the key is needed for the test that
            // keeps an entry already present.
            const QString key = Normalised(QString::fromUtf16(each.name));
            if (!names.contains(key))
                names.insert(key, QString::fromUtf16(each.code));
        }
        // Each entry is the alpha-2 code followed by the alpha-3 code: "DEDEU" splits into "DE"
        // and "DEU", and adds "deu" for "DE".
        for (const char *pair : kAlpha3)
            add(QString::fromLatin1(pair + 2), QString::fromLatin1(pair, 2));
        // Added last, so these win over whatever the steps before gave the same name. They also
        // settle names that are no country of their own here, "england" as "GB", and loose ones,
        // "korea" as "KR".
        const std::pair<const char *, const char *> aliases[] = {
            {"usa", "US"}, {"u.s.a.", "US"}, {"u.s.a", "US"}, {"u.s.", "US"}, {"us", "US"},
            {"united states of america", "US"}, {"america", "US"}, {"the united states", "US"},
            {"uk", "GB"}, {"u.k.", "GB"}, {"u.k", "GB"}, {"great britain", "GB"}, {"britain", "GB"},
            {"united kingdom of great britain and northern ireland", "GB"}, {"england", "GB"},
            {"scotland", "GB"}, {"wales", "GB"}, {"northern ireland", "GB"},
            {"holland", "NL"}, {"the netherlands", "NL"}, {"south korea", "KR"}, {"korea", "KR"},
            {"republic of korea", "KR"}, {"north korea", "KP"}, {"russia", "RU"}, {"czech republic", "CZ"},
            {"vietnam", "VN"}, {"ivory coast", "CI"}, {"hong kong", "HK"}, {"macau", "MO"}, {"macao", "MO"},
            {"prc", "CN"}, {"people's republic of china", "CN"}, {"uae", "AE"}, {"eire", "IE"},
            {"republic of ireland", "IE"}, {"türkiye", "TR"}, {"turkiye", "TR"}, {"vatican", "VA"},
        };
        for (const auto &[alias, code] : aliases)
            add(QString::fromUtf8(alias), QString::fromLatin1(code));
        return names;
    }();
    return codes;
}

// Gives the value for a format letter. It holds the address by reference, so the address must
// outlive it.
struct Fields {
    const PostalAddress &address;
    QString upper;

    // Trimmed, and in capitals when the format's upper lists the letter. A letter with no field in
    // PostalAddress, such as X, gives an empty value, which FillLine treats like any unfilled
    // field.
    QString Value(QChar field) const
    {
        QString value;
        switch (field.unicode()) {
        case u'N': value = address.name; break;
        case u'O': value = address.organisation; break;
        case u'A': value = address.street; break;
        case u'D': value = address.sublocality; break;
        case u'C': value = address.city; break;
        case u'S': value = address.region; break;
        case u'Z': value = address.postalCode; break;
        default: break;
        }
        value = value.trimmed();
        return upper.contains(field) ? value.toUpper() : value;
    }
};

// X counts although it never has a value, so a format line holding only the sorting code still
// marks where the locality lines begin.
bool LocalityField(QChar field)
{
    return QStringLiteral("DCSZX").contains(field);
}

// One line of a format filled: text standing before a field is kept when the field is
// filled and, between fields, only when a filled field comes before it too.
QString FillLine(QStringView line, const Fields &fields)
{
    QString out;
    // Text seen since the last field, held back until the next field shows whether it is filled.
    // With "%Z %C", postal code "53111" and no city, the blank waits here and is cleared with the
    // empty city, leaving "53111".
    QString pending;
    bool anyField = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'%' && i + 1 < line.size()) {
            const QChar field = line[++i];
            anyField = true;
            QString value = fields.Value(field);
            // A street that shares its format line with other text must stay on one line, so its
            // parts are joined: "1 High St" and "Flat 2" become "1 High St, Flat 2". A street
            // alone on its line is split by ComposeAddressBlock instead.
            if (field == u'A') {
                QStringList parts;
                for (const QString &part : value.split(u'\n'))
                    if (!part.trimmed().isEmpty())
                        parts.append(part.trimmed());
                value = parts.join(QStringLiteral(", "));
            }
            if (!value.isEmpty())
                out += pending + value;
            pending.clear();
        } else {
            pending.append(line[i]);
        }
    }
    // A line of plain text is printed as it stands, while one whose fields are all unfilled comes
    // out empty and is left out by the caller.
    if (!anyField)
        return pending.trimmed();
    return out.trimmed();
}

// Whether the address is written in a script other than Latin: its place fields decide,
// the name only when they hold no letters.
bool NativeScript(const PostalAddress &address)
{
    // The first letter with a script of its own decides; digits and punctuation are passed over,
    // so "12 北京路" is decided by 北. No such letter gives nullopt, which hands the question to the
    // next group of texts and at last to false, meaning Latin.
    const auto script = [](const QList<const QString *> &texts) -> std::optional<bool> {
        for (const QString *text : texts)
            for (QChar c : *text)
                if (c.isLetter() && c.script() != QChar::Script_Common)
                    return c.script() != QChar::Script_Latin;
        return std::nullopt;
    };
    return script({&address.street, &address.sublocality, &address.city, &address.region})
        .value_or(script({&address.name, &address.organisation}).value_or(false));
}

}  // namespace

// " U.S.A. " is normalised to "u.s.a." and found as "US".
QString CountryCode(const QString &country)
{
    return CountryCodes().value(Normalised(country));
}

QStringList ComposeAddressBlock(const PostalAddress &address, QLocale::Territory senderCountry)
{
    const QString written = address.country.trimmed();
    const QString senderCode = QLocale::territoryToCode(senderCountry);
    // A blank country takes the sender's format. A country that is not recognised leaves the code
    // empty, and so keeps the general format set below.
    const QString code = written.isEmpty() ? senderCode : CountryCode(written);
    const CountryFormat *format = code.isEmpty() ? nullptr : FindCountryFormat(code);
    QString pattern = QString::fromUtf16(kGeneralFormat);
    QString upper;
    if (format) {
        const QString latin = QString::fromUtf16(format->lfmt);
        // The Latin format needs both: the country has one, and the address is not in its native
        // script. A Japanese address in kanji therefore keeps fmt, one in Latin letters takes
        // lfmt.
        pattern = !latin.isEmpty() && !NativeScript(address) ? latin : QString::fromUtf16(format->fmt);
        upper = QString::fromUtf16(format->upper);
    }
    // A copy, so that an organisation repeating the name can be cleared and not printed twice;
    // Fields refers to this copy.
    PostalAddress shown = address;
    if (Normalised(shown.organisation) == Normalised(shown.name))
        shown.organisation.clear();
    const Fields used{shown, upper};
    QStringList lines;
    // Both are indexes into lines, not into the format, because unfilled format lines add nothing;
    // -1 means not met yet.
    qsizetype localityAt = -1;
    qsizetype afterStreet = -1;
    const QStringList formatLines = pattern.split(QStringLiteral("%n"));
    for (const QString &formatLine : formatLines) {
        bool hasLocality = false;
        for (qsizetype i = 0; i + 1 < formatLine.size(); ++i)
            if (formatLine[i] == u'%' && LocalityField(formatLine[i + 1]))
                hasLocality = true;
        // Taken before the line is filled, so the place is known even when the line turns out
        // empty.
        if (hasLocality && localityAt < 0)
            localityAt = lines.size();
        if (formatLine.trimmed() == QLatin1String("%A")) {
            for (const QString &part : used.Value(u'A').split(u'\n'))
                if (!part.trimmed().isEmpty())
                    lines.append(part.trimmed());
            afterStreet = lines.size();
            continue;
        }
        const QString filled = FillLine(formatLine, used);
        if (!filled.isEmpty())
            lines.append(filled);
        if (formatLine.contains(QLatin1String("%A")))
            afterStreet = lines.size();
    }
    // Values the chosen format has no token for; without this step they would be lost from the
    // envelope.
    QStringList extra;
    for (QChar field : {u'D', u'C', u'S', u'Z'}) {
        const QString token = QStringLiteral("%") + field;
        const QString value = used.Value(field);
        if (!value.isEmpty() && !pattern.contains(token))
            extra.append(value);
    }
    if (!extra.isEmpty()) {
        // They go before the locality lines, else after the street, else at the end. Under the
        // general format, "Ann", "1 High St" and "53111 Bonn" have the locality at index 2, so a
        // region "NRW" is inserted between the street and "53111 Bonn". Adding i keeps several in
        // the order D, C, S, Z.
        const qsizetype at = localityAt >= 0 ? localityAt : afterStreet >= 0 ? afterStreet : lines.size();
        for (qsizetype i = 0; i < extra.size(); ++i)
            lines.insert(at + i, extra[i]);
    }
    if (!written.isEmpty() && code != senderCode) {
        const QLocale::Territory territory = code.isEmpty() ? QLocale::AnyTerritory : QLocale::codeToTerritory(code);
        // Three cases: no code prints the text as written, a code QLocale has no territory for
        // prints it in capitals, and otherwise the English name stands in capitals, so
        // "Deutschland" from a sender in the US ends the block as "GERMANY".
        lines.append(territory == QLocale::AnyTerritory ? (code.isEmpty() ? written : written.toUpper())
                                                        : QLocale::territoryToString(territory).toUpper());
    }
    return lines;
}

QStringList ComposeLabelBlock(const QString &name, const QString &organisation, const QString &label,
                              QLocale::Territory senderCountry)
{
    // An empty name or organisation matches nothing, so it never counts as repeated.
    const auto same = [](const QString &a, const QString &b) { return !b.isEmpty() && Normalised(a) == Normalised(b); };
    QStringList lines;
    for (const QString &line : label.split(u'\n'))
        if (!line.trimmed().isEmpty() && !same(line, name) && !same(line, organisation))
            lines.append(line.trimmed());
    // A label of a single line is kept even if it names the sender's country, so the block is not
    // emptied by this step.
    if (lines.size() > 1 && CountryCode(lines.last()) == QLocale::territoryToCode(senderCountry))
        lines.removeLast();
    // A label with nothing left gives no block at all, rather than a name without an address.
    if (lines.isEmpty())
        return lines;
    QStringList block;
    for (const QString &line : {name.trimmed(), same(organisation, name) ? QString() : organisation.trimmed()})
        if (!line.isEmpty())
            block.append(line);
    return block + lines;
}
