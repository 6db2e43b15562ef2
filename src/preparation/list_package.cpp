#include "library/texts.h"
#include "platform/files.h"
#include "preparation/discipline_fields.h"
#include "preparation/list_builder.h"
#include "preparation/list_rows.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace quendo {
namespace {

constexpr auto formatVersion = 2_pts;
/// The code of a row that marks the end of a data file rather than a skier. Codes above it are skiers'.
constexpr int endMarkCode = 9'999'999;

/// A row may stop short of the last columns; those read as empty.
enum DataColumn : int { Kod, Prijmeni, Jmeno, Rocst, Kat, Nat, Tj, Kr, Sj, Prohlaseni = 16 };

/// The descriptor only looks like XML: a value is whatever stands between the two tags.
QString tagValue(const QString &descriptor, const QString &tag)
{
    const QString opening = u'<' + tag + u'>';
    const qsizetype openedAt = descriptor.indexOf(opening);
    if (openedAt < 0)
        return {};
    const qsizetype start = openedAt + opening.size();
    const qsizetype end = descriptor.indexOf("</" + tag + u'>', start);
    return end < 0 ? QString() : withoutTrailingBlanks(descriptor.sliced(start, end - start));
}

/// Whether the descriptor stops before its end: it does not end in a closing tag, or leaves its first
/// tag open.
bool stopsShort(const QString &descriptor)
{
    const QString text = descriptor.trimmed();
    static const QRegularExpression firstTag(R"(<([A-Za-z][^\s/>]*)[^>]*>)");
    const QRegularExpressionMatch first = firstTag.match(text);
    const bool endsInClosingTag =
        text.endsWith(u'>') && text.sliced(text.lastIndexOf(u'<')).startsWith(u"</");
    return !endsInClosingTag
           || (first.hasMatch() && text.indexOf("</" + first.captured(1) + u'>', first.capturedEnd()) < 0);
}

Listiny describedList(const QString &descriptor)
{
    const auto date = [&](const char *tag) { return parseDate(tagValue(descriptor, tag)).value_or(QDate()); };
    Listiny list{.typ = tagValue(descriptor, "Type"),
                 .cislo = leadingNumber(tagValue(descriptor, "Number")),
                 .kat = tagValue(descriptor, "Cat"),
                 .od = date("ValidFrom"),
                 .do_ = date("ValidTo"),
                 .uzaverka = date("Uzaverka"),
                 .nazev = tagValue(descriptor, "Nazev")};
    // The tags of the F, max and Z values are their fields' names in capitals.
    for (const char *pattern : {"f%1", "max%1", "z%1m", "z%1w"}) {
        for (const DisciplineFields &discipline : disciplineFields) {
            const QString field = discipline.fieldName(pattern);
            setField(list, field, tagValue(descriptor, field.toUpper()));
        }
    }
    return list;
}

void readDataFile(const ListFile &file, bool men, ListBuilder &builder)
{
    ListRows row(file, u',', Quoting::DoubleQuotes);
    row.next();
    row.readRemaining(builder.omissions(), [&] {
        const auto code = codeIn(row.cell(Kod));
        if (code == endMarkCode)
            return true;
        const auto year = wholeIn(row.cell(Rocst), 0);
        const auto standings = standingsIn(row, Sj);
        if (row.isCutOff() || !code || !year || !standings)
            return false;

        Skier skier = listedSkier(*code, *standings);
        skier.p = men;
        skier.prijmeni = row.text(Prijmeni);
        skier.jmeno = row.text(Jmeno);
        skier.rocnik = *year;
        skier.kat = row.text(Kat);
        skier.tj = row.text(Tj);
        skier.nat = row.text(Nat).isEmpty() ? skier.tj : row.text(Nat);
        skier.kr = row.text(Kr);
        skier.prohlaseni = !row.cell(Prohlaseni).startsWith(u'0');
        builder.add(std::move(skier), row.cell(Kod));
        return true;
    });
}

} // namespace

PackageDescriptor readPackageDescriptor(const ListFile &file)
{
    const QString descriptor = isText(file.bytes) ? decodeText(file.bytes) : QString();
    if (Points::leading(tagValue(descriptor, "Verze")) != formatVersion) {
        QString text = "Soubor neobsahuje listinu správné verze";
        if (!descriptor.contains(u"<Verze>")) // not a package of any version, such as an XML results file
            text += "\n(" + QFileInfo(file.path).fileName() + u')';
        throw Failure(text, fileFailureTitle);
    }
    PackageDescriptor package{describedList(descriptor), tagValue(descriptor, "Muzi"),
                              tagValue(descriptor, "Zeny")};
    // Without the name of a data file the import would blame that file, not the one that is cut.
    if ((package.menFile.isEmpty() || package.womenFile.isEmpty()) && stopsShort(descriptor)) {
        throw Failure(QString("Soubor %1 je neúplný, chybí jeho konec.").arg(QFileInfo(file.path).fileName()),
                      fileFailureTitle);
    }
    return package;
}

PointsList readListPackage(const Listiny &list, const ListFile &men, const ListFile &women)
{
    ListBuilder builder(list);
    readDataFile(men, true, builder);
    readDataFile(women, false, builder);
    return builder.take({men.path, women.path});
}

} // namespace quendo
