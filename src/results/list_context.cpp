/*
 * Holds the series, race and language of one list and turns them into captions, file names and the
 * written file. The rows are read once, in the constructor, so later changes in the database do
 * not reach them.
 */
#include "results/list_context.h"

#include "platform/files.h"

#include <QSaveFile>

namespace quendo {
namespace {

constexpr auto cannotWrite = "Chyba při tvorbě výstupního souboru";

} // namespace

ListContext::ListContext(Office &office, const ListRequest &request)
    : m_office(office)
    , m_request(request)
    , m_series(office.db().find<Souborzavodu>(request.race.sz).value_or(Souborzavodu()))
    , m_race(office.db().find<Zavody>(request.race).value_or(Zavody()))
    , m_language(request.language.value_or(m_series.isFis() ? Language::English : Language::Czech))
{}

QString ListContext::resource(int id) const
{
    return LoadResString(db(), m_language == Language::English ? id + englishResources : id);
}

QString ListContext::discipline(Wording wording) const
{
    return GetDiscSlovy(db(), m_race.disciplina, m_language, wording);
}

QString ListContext::category(Wording wording) const
{
    return GetKatSlovy(db(), m_race.kategorie, m_language, wording);
}

void ListContext::requireWritable(FilePrefix prefix) const
{
    // The QSaveFile is dropped without a commit, which leaves an existing file as it was.
    if (!QSaveFile(pathOf(prefix)).open(QIODevice::WriteOnly))
        throw Failure(cannotWrite);
}

WrittenList ListContext::write(FilePrefix prefix, const QStringList &lines) const
{
    // Every line ends in CR LF, the last one too. The returned text is the same one that was
    // encoded as UTF-8.
    WrittenList list{pathOf(prefix), lines.join("\r\n") + "\r\n"};
    try {
        writeFile(list.path, list.text.toUtf8());
    } catch (const Failure &) {
        throw Failure(cannotWrite);
    }
    return list;
}

QString ListContext::pathOf(FilePrefix prefix) const
{
    const QStringList parts{m_language == Language::English ? prefix.english : prefix.czech,
                            GetZavSlovyShort(m_office, key()), GetSZSlovyShort(m_office, key().sz)};
    return outputPath(m_office.folder(), parts.join(" - ") + ".txt");
}

} // namespace quendo
