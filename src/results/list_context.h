#pragma once

#include "library/office.h"
#include "results/text_lists.h"

namespace quendo {

/// How the name of a list's file begins.
struct FilePrefix
{
    const char *czech;
    const char *english;
};

/// What one text list is about and in which language, and the file that it goes to.
/// A series or race that does not exist is a blank one here.
class ListContext
{
public:
    ListContext(Office &office, const ListRequest &request);

    Database &db() const { return m_office.db(); }
    RaceKey key() const { return m_request.race; }
    const PrintSettings &page() const { return m_request.page; }
    Collation collation() const { return m_request.collation; }
    const Souborzavodu &series() const { return m_series; }
    const Zavody &race() const { return m_race; }
    Language language() const { return m_language; }

    bool hasPointsList() const { return m_series.hasPointsList(); }
    std::vector<Zavodnik> entries() const { return db().rows<Zavodnik>(key()); }

    /// Row `id` of table `resource`, in the list's language.
    QString resource(int id) const;
    QString centred(const QString &text) const { return CENTER(text, page().RepWidth); }
    QString discipline(Wording wording = Wording::Long) const;
    QString category(Wording wording = Wording::Long) const;

    /// The nation of a skier or an entry in a FIS series, else the club.
    QString oddil(const auto &competitor) const { return GetOddil(m_series, competitor.tj, competitor.nat); }

    /// Throws the Failure of `write` if the file cannot even be begun, and changes nothing.
    void requireWritable(FilePrefix prefix) const;
    WrittenList write(FilePrefix prefix, const QStringList &lines) const;

private:
    QString pathOf(FilePrefix prefix) const;

    Office &m_office;
    ListRequest m_request;
    Souborzavodu m_series;
    Zavody m_race;
    Language m_language;
};

} // namespace quendo
