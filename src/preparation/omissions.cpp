/*
 * Counts and describes the rows that an import passed over, and turns them into messages for the
 * user.
 */
#include "preparation/omissions.h"

namespace quendo {

void Omissions::noteUnreadable(const QString &fileName, int lineNumber, QStringView line)
{
    constexpr int shownLength = 120;
    if (unreadable++ == 0) {
        // Only the first unreadable row is described; later ones just raise the count. Passing the
        // three texts to one arg() keeps a "%1" inside the row from being replaced.
        firstUnreadable =
            QString("%1, řádek %2: %3")
                .arg(fileName, QString::number(lineNumber), line.left(shownLength).toString().simplified());
    }
}

QStringList Omissions::warnings() const
{
    constexpr int mostNamed = 20; // a file pasted in twice must not cost thousands of clicks
    QStringList texts;
    for (const QString &skier : duplicates.mid(0, mostNamed))
        texts << "V listině existuje duplicitní kódové číslo - závodník :" + skier + " nebude načten.";
    // With 25 duplicates there are 20 messages by name and one that counts the other 5.
    if (const qsizetype more = duplicates.size() - mostNamed; more > 0)
        texts << QString("Počet dalších řádků s duplicitním kódovým číslem, které nebudou načteny: %1")
                     .arg(more);
    if (unreadable > 0) {
        texts << QString("Počet řádků, které nelze přečíst a byly vynechány: %1\nPrvní z nich: %2")
                     .arg(QString::number(unreadable), firstUnreadable);
    }
    return texts;
}

} // namespace quendo
