/*
 * Rebuilds a workbook stream from scratch rather than editing the given one. PlainCopy reads the
 * global records and then the first sheet's in its constructor, gathering finished output records
 * in m_sharedTexts and m_cells; stream() puts new BOF, EOF and size records around them, and
 * plainWorkbook() wraps the result in a compound file. Every read goes through Bytes::take(), so a
 * size that the data does not bear out throws Damaged, which plainWorkbook() turns into an empty
 * result.
 */
#include "platform/plain_workbook.h"

#include "platform/biff.h"
#include "platform/compound_file.h"

#include <QtEndian>

#include <algorithm>
#include <span>
#include <vector>

// A workbook is a stream of BIFF records: the global ones from a BOF to an EOF, then each sheet likewise.

namespace quendo {
namespace {

using biff::Id;

// Carries no details, since plainWorkbook() catches it and tells its caller only that there is no
// copy.
struct Damaged
{};

void require(bool condition)
{
    if (!condition)
        throw Damaged();
}

/// Takes bytes from the front of a stream or a record, and never more than there are.
struct Bytes
{
    // A view, not a copy: the bytes it was made from must outlive it and all that take() returns.
    QByteArrayView rest;

    QByteArrayView take(qint64 count)
    {
        // The count is 64 bits wide so that an unsigned 32-bit size from the file cannot turn
        // negative on its way here.
        require(count >= 0 && count <= rest.size());
        return std::exchange(rest, rest.sliced(count)).first(count);
    }

    template <class Number>
    Number take()
    {
        // BIFF stores numbers with the low byte first, whatever the machine.
        return qFromLittleEndian<Number>(take(sizeof(Number)).data());
    }
};

// The body points into the stream that recordsAt() was given, so a record must not outlive that
// stream.
struct BiffRecord
{
    Id id;
    QByteArrayView body;
};

using BiffRecords = std::span<const BiffRecord>;

// The argument types set the layout: quint16(0) writes two bytes, a plain 0 four. Hence the casts
// and explicit template arguments at the calls.
template <class... Numbers>
QByteArray packed(Numbers... numbers)
{
    QByteArray bytes((sizeof(Numbers) + ...), Qt::Uninitialized);
    char *next = bytes.data();
    ((qToLittleEndian(numbers, next), next += sizeof(Numbers)), ...);
    return bytes;
}

QByteArray record(Id id, QByteArrayView body = {})
{
    constexpr qsizetype longestRecord = 8224;
    // The limit also keeps the size within the 16 bits of the record's header.
    require(body.size() <= longestRecord);
    return packed(quint16(id), quint16(body.size())).append(body);
}

/// The records from the BOF at `offset` to its EOF, without those of the charts that lie between.
std::vector<BiffRecord> recordsAt(QByteArrayView stream, qint64 offset)
{
    Bytes bytes{stream};
    // An offset beyond the end throws here; one exactly at the end throws at the next read.
    bytes.take(offset);
    std::vector<BiffRecord> records;
    int depth = 0;
    do {
        const auto id = Id(bytes.take<quint16>());
        const QByteArrayView body = bytes.take(bytes.take<quint16>());
        // A BOF counts before the test below and an EOF after it, so the outer pair is kept and a
        // nested chart's pair is not. The result thus begins with a BOF and ends with an EOF, on
        // which PlainCopy relies.
        depth += id == Id::Bof ? 1 : 0;
        require(depth > 0);
        if (depth == 1)
            records.push_back({id, body});
        depth -= id == Id::Eof ? 1 : 0;
    } while (depth > 0);
    return records;
}

/// Checks that `count` texts of Excel 97-2003 are there, in `bytes` and the CONTINUE records that follow.
void checkTexts(qint64 count, Bytes bytes, BiffRecords following = {})
{
    constexpr quint8 wide = 1, phonetic = 4, formatted = 8;
    // Moves to the next CONTINUE record once the current one is used up, and tells whether it did.
    // Throws if data is still due but no such record follows.
    const auto goOn = [&] {
        if (!bytes.rest.isEmpty())
            return false;
        require(!following.empty() && following.front().id == Id::Continue);
        bytes = {std::exchange(following, following.subspan(1)).front().body};
        return true;
    };
    // An overstated count cannot keep this running for long: each text takes at least three bytes,
    // so the data soon runs out and take() throws.
    for (; count > 0; --count) {
        goOn();
        int characters = bytes.take<quint16>();
        auto flags = bytes.take<quint8>();
        // Worked out before the characters are read, because a CONTINUE record may replace the
        // flags. Two formatting runs, for example, make 8 bytes that follow the characters.
        qint64 trailer = flags & formatted ? 4 * bytes.take<quint16>() : 0;
        trailer += flags & phonetic ? bytes.take<quint32>() : 0;
        for (; characters > 0; --characters) {
            // Characters that go on in another record start there with a flags byte of their own,
            // so the width may change in mid-text. The trailer below goes on without one.
            if (goOn())
                flags = bytes.take<quint8>();
            bytes.take(flags & wide ? 2 : 1);
        }
        for (; trailer > 0; trailer -= bytes.take(std::min<qint64>(trailer, bytes.rest.size())).size())
            goOn();
    }
}

// The constructor does all the reading and checking; stream() only writes what was kept, in the
// same BIFF version as the source.
class PlainCopy
{
public:
    PlainCopy(const QByteArray &stream, int columns)
        : m_columns(columns)
    {
        const auto globals = recordsAt(stream, 0);
        m_version = Bytes{globals.front().body}.take<quint16>();
        require(m_version == excel5 || m_version == excel97);
        // Each record is passed with those after it, since the shared texts may run on into
        // CONTINUE records.
        for (BiffRecords rest(globals); !rest.empty(); rest = rest.subspan(1))
            copyGlobal(rest.front(), rest.subspan(1));

        // Without a BOUNDSHEET record the offset is the stream's end, where recordsAt() finds
        // nothing to read and throws.
        const auto sheet = recordsAt(stream, m_sheetOffset.value_or(stream.size()));
        for (const BiffRecord &cell : sheet)
            copyCell(cell);
        // A formula still waiting for its text means that the sheet ended too early.
        require(!m_textFormula);
    }

    QByteArray stream() const
    {
        constexpr quint16 globalsPart = 0x05, sheetPart = 0x10;
        const bool isNew = m_version == excel97;
        const auto part = [&](quint16 kind, const QByteArray &records) {
            return record(Id::Bof, packed(m_version, kind).append(isNew ? 12 : 4, 0)) + records
                   + record(Id::Eof);
        };
        // The sheet's offset takes four bytes whatever its value, so the length of globals(0) is
        // already the offset at which the sheet part begins.
        const auto globals = [&](qsizetype sheetOffset) {
            const QByteArray sheet = packed(quint32(sheetOffset), quint16(0), quint8(1)) + oneCharacter('A');
            return part(globalsPart, record(Id::CodePage, packed(isNew ? utf16 : m_codePage))
                                         + record(Id::BoundSheet, sheet) + m_sharedTexts);
        };
        // The row bounds are 32 bits wide in the newer version and 16 in the older. The upper
        // bounds are one past the last row and column.
        QByteArray size = isNew ? packed<quint32, quint32>(0, m_rows) : packed<quint16, quint16>(0, m_rows);
        size += packed<quint16, quint16, quint16>(0, m_columns, 0);
        return globals(globals(0).size()) + part(sheetPart, record(Id::Dimensions, size) + m_cells);
    }

private:
    static constexpr quint16 excel5 = 0x0500, excel97 = 0x0600, utf16 = 1200;

    struct Place
    {
        quint16 row;
        quint16 column;
    };

    void copyGlobal(const BiffRecord &global, BiffRecords following)
    {
        Bytes body{global.body};
        // FILEPASS marks an encrypted workbook, whose record bodies cannot be read as they stand.
        require(global.id != Id::FilePass);
        if (global.id == Id::CodePage) {
            m_codePage = body.take<quint16>();
        } else if (global.id == Id::BoundSheet && !m_sheetOffset) {
            // The first BOUNDSHEET wins; later ones fail the test above. Its first four bytes are
            // the stream position of the sheet's BOF.
            m_sheetOffset = body.take<quint32>();
        } else if (global.id == Id::Sst && m_version == excel97 && m_sharedTexts.isEmpty()) {
            body.take<quint32>(); // how often they are used
            m_sharedTextCount = body.take<quint32>();
            // By now `body` is past both counts and at the first text. The check comes before the
            // copying, so no unchecked text gets into m_sharedTexts.
            checkTexts(m_sharedTextCount, body, following);
            m_sharedTexts = record(Id::Sst, global.body);
            // Needs no test for the end, as the EOF record stops it at the latest.
            for (; following.front().id == Id::Continue; following = following.subspan(1))
                m_sharedTexts += record(Id::Continue, following.front().body);
        }
    }

    void copyCell(const BiffRecord &cell)
    {
        Bytes body{cell.body};
        const auto place = [&body] {
            // Braces make the two reads run from left to right, so the row is taken before the
            // column.
            const Place taken{body.take<quint16>(), body.take<quint16>()};
            body.take<quint16>(); // its look
            return taken;
        };
        switch (cell.id) {
        case Id::Number:
        case Id::Rk: {
            const Place at = place();
            return add(cell.id, at, body.take(cell.id == Id::Rk ? 4 : 8));
        }
        case Id::MulRk:
            // place() has taken the row, the first column and the first look. Two cells leave 14
            // bytes: value, look, value, last column, which makes two rounds of six bytes after
            // two...
            for (Place at = place(); !body.rest.isEmpty(); ++at.column) {
                add(Id::Rk, at, body.take(4));
                body.take<quint16>(); // the next one's look, or the last column
            }
            return;
        case Id::LabelSst: {
            const Place at = place();
            const auto index = body.take<quint32>();
            // The count stays 0 without a shared text table, so any index is then refused.
            require(index < m_sharedTextCount);
            return add(cell.id, at, packed(index));
        }
        case Id::Label:
        case Id::RString: {
            const Place at = place();
            return addText(at, body);
        }
        case Id::BoolErr:
            return addUnreadable(place());
        case Id::Formula: {
            const Place at = place();
            return addResult(at, body.take(8));
        }
        case Id::String:
            // Records of other kinds may lie between the formula and its text. Clearing
            // m_textFormula lets the next formula pass the check in addResult().
            if (m_textFormula)
                addText(*std::exchange(m_textFormula, std::nullopt), body);
            return;
        default:
            return;
        }
    }

    /// A formula's result is a number, unless it ends in two full bytes; then its first tells its kind.
    void addResult(Place at, QByteArrayView result)
    {
        constexpr char text = 0, emptyText = 3;
        require(!m_textFormula);
        // A double with these top bytes would be no number, so no real result is mistaken for a
        // marker: 1.0 ends in F0 3F.
        if (!result.endsWith("\xFF\xFF"))
            add(Id::Number, at, result);
        else if (result.front() == text)
            m_textFormula = at;
        else if (result.front() != emptyText)
            addUnreadable(at);
    }

    void addText(Place at, Bytes text)
    {
        // A second cursor, so that `text` still starts at the length when it is copied below.
        Bytes characters = text;
        const auto length = characters.take<quint16>();
        if (length == 0)
            return;
        // No following records are passed, so the whole text has to lie in this one.
        if (m_version == excel97)
            checkTexts(1, text);
        else
            characters.take(length);
        add(Id::Label, at, text.rest);
    }

    void addUnreadable(Place at) { add(Id::Label, at, packed<quint16>(1).append(oneCharacter('#'))); }

    void add(Id id, Place at, QByteArrayView value)
    {
        if (at.column >= m_columns)
            return;
        // Counted after the column test, so rows with nothing but dropped cells do not enlarge the
        // sheet.
        m_rows = std::max(m_rows, at.row + 1);
        m_cells += record(id, packed(at.row, at.column, quint16(0)).append(value));
    }

    /// What follows the length in a text of one character.
    QByteArray oneCharacter(char character) const
    {
        // The newer version puts a flags byte before the characters; 0 means one byte for each.
        return QByteArray(m_version == excel97 ? 1 : 0, 0).append(character);
    }

    int m_columns;
    int m_rows = 1;
    quint16 m_version = 0;
    // Stands if the file has no CODEPAGE record. Texts of the older version are copied in their
    // own coding, so stream() states this page again.
    quint16 m_codePage = 1250;
    std::optional<qint64> m_sheetOffset;
    qint64 m_sharedTextCount = 0;
    // The SST record and its CONTINUE records with their headers, ready to be written.
    QByteArray m_sharedTexts;
    QByteArray m_cells;
    std::optional<Place> m_textFormula; ///< the formula whose text the next STRING record holds
};

} // namespace

std::optional<QByteArray> plainWorkbook(const QByteArray &file, int columns)
{
    auto stream = compoundStream(file, "Workbook");
    // Older Excel versions name the stream "Book". If neither is there, PlainCopy gets an empty
    // stream and throws Damaged.
    if (!stream)
        stream = compoundStream(file, "Book");
    try {
        // Excel too fills a stream up to 4096 bytes: a shorter one would be stored in another way.
        return compoundFile("Workbook",
                            PlainCopy(stream.value_or(QByteArray()), columns).stream().append(4096, 0));
    } catch (const Damaged &) {
        return std::nullopt;
    }
}

} // namespace quendo
