/*
 * Finds by byte offset where bookmark text and the cells of the first table lie in an RTF
 * document, in one forward pass. The Lexer cuts the bytes into tokens, and the Scanner keeps a
 * stack of open groups, each starting with a copy of its parent's state, so a closing brace
 * restores the earlier formatting. Visible text is credited to the open bookmarks and the current
 * cell, while control words change the innermost group. The outline is handed out once the
 * outermost brace closes.
 */
#include "platform/rtf_outline.h"

#include <QList>

#include <algorithm>
#include <array>
#include <string_view>

namespace quendo::rtf {
namespace {

using namespace std::string_view_literals;

/// Groups that hold no visible text. So does every group that starts with \*.
constexpr std::array hiddenGroups{"fonttbl"sv, "colortbl"sv, "stylesheet"sv, "info"sv,        "pict"sv,
                                  "object"sv,  "listtext"sv, "pntext"sv,     "nonesttables"sv};
/// Groups whose text stands beside the body.
constexpr std::array asideGroups{"header"sv,  "headerl"sv, "headerr"sv, "headerf"sv,  "footer"sv,
                                 "footerl"sv, "footerr"sv, "footerf"sv, "footnote"sv, "shptxt"sv};
/// Control words and symbols that stand for a character.
constexpr std::array characters{"'"sv,      "u"sv,      R"(\)"sv,      "{"sv,         "}"sv,      "~"sv,
                                "-"sv,      "_"sv,      "tab"sv,       "line"sv,      "emdash"sv, "endash"sv,
                                "lquote"sv, "rquote"sv, "ldblquote"sv, "rdblquote"sv, "bullet"sv};
constexpr std::array alignments{"ql"sv, "qc"sv, "qr"sv, "qj"sv};

bool isAmong(std::string_view word, const auto &words)
{
    return std::ranges::find(words, word) != words.end();
}

struct Token
{
    enum Kind { Open, Close, Control, Text };

    Kind kind;
    Span span;
    std::string_view word = {};
    std::optional<int> number = {};
};

class Lexer
{
public:
    explicit Lexer(const QByteArray &bytes)
        : m_bytes(bytes)
    {}

    // In {\b Ab} the spans are 0-1, 1-4, 4-6 and 6-7: the space after \b belongs to the control
    // word. Line breaks are skipped between tokens and also end a text token, so no text span
    // contains one.
    std::optional<Token> next()
    {
        skipWhile([](char byte) { return byte == '\r' || byte == '\n'; });
        if (m_at == m_bytes.size())
            return std::nullopt;
        const qsizetype begin = m_at++;
        Token token{Token::Text};
        if (m_bytes[begin] == '{')
            token.kind = Token::Open;
        else if (m_bytes[begin] == '}')
            token.kind = Token::Close;
        else if (m_bytes[begin] == '\\')
            token = control();
        else
            skipWhile([](char byte) { return "{}\\\r\n"sv.find(byte) == std::string_view::npos; });
        token.span = {begin, m_at};
        return token;
    }

private:
    Token control()
    {
        const qsizetype begin = m_at;
        skipWhile([](char byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); });
        const bool isSymbol = m_at == begin;
        skip(isSymbol ? 1 : 0);
        Token token{Token::Control, {}, {m_bytes.constData() + begin, size_t(m_at - begin)}};
        if (isSymbol) {
            // \' is followed by two hex digits, which must stay in its span or they would pass for
            // text.
            skip(token.word == "'" ? 2 : 0);
            return token;
        }
        const qsizetype digits = m_at;
        skipIf('-');
        skipWhile([](char byte) { return byte >= '0' && byte <= '9'; });
        if (m_at > digits)
            token.number = QByteArrayView(m_bytes).sliced(digits, m_at - digits).toInt();
        skipIf(' ');
        // The bytes after \bin are raw data and may contain braces, so they are jumped over
        // unread.
        skip(token.word == "bin" ? token.number.value_or(0) : 0);
        return token;
    }

    void skip(qsizetype count) { m_at += std::clamp<qsizetype>(count, 0, m_bytes.size() - m_at); }
    void skipIf(char byte) { skip(m_at < m_bytes.size() && m_bytes[m_at] == byte ? 1 : 0); }
    void skipWhile(auto matches)
    {
        while (m_at < m_bytes.size() && matches(m_bytes[m_at]))
            ++m_at;
    }

    const QByteArray &m_bytes;
    qsizetype m_at = 0;
};

class Scanner
{
public:
    Scanner(const QByteArray &bytes, const QByteArrayList &bookmarkNames)
        : m_bytes(bytes)
    {
        for (const QByteArray &name : bookmarkNames)
            m_sought.append(name.toLower());
    }

    /// The bytes must start with a brace.
    std::optional<Outline> scan()
    {
        for (Lexer lexer(m_bytes); const auto token = lexer.next();) {
            if (token->kind == Token::Open) {
                m_groups.push_back({m_groups.empty() ? State() : state(), token->span.begin});
            } else if (token->kind == Token::Close) {
                closeGroup(token->span.end);
                if (m_groups.empty())
                    return std::move(m_outline);
            } else if (token->kind == Token::Text || isAmong(token->word, characters)) {
                text(token->span);
            } else {
                control(*token);
            }
        }
        return std::nullopt;
    }

private:
    // Aside text still counts for bookmarks but not for table cells; Hidden text counts for
    // neither.
    enum class Place { Body, Aside, Hidden };
    enum class Mark { None, BookmarkStart, BookmarkEnd };

    /// What a group inherits from the one around it.
    struct State
    {
        Format format;
        Place place = Place::Body;
        bool isInTable = false;
    };

    struct Group
    {
        State state;
        qsizetype begin = 0;
        Mark mark = Mark::None;
        QByteArray name = {}; ///< of the bookmark that it marks
    };

    State &state() { return m_groups.back().state; }

    void closeGroup(qsizetype end)
    {
        const Group group = std::move(m_groups.back());
        m_groups.pop_back();
        if (group.mark == Mark::None || m_groups.empty())
            return;
        m_outline.bookmarkMarks.push_back({group.begin, end});
        const QByteArray name = group.name.trimmed().toLower();
        // Extracting a name that is not open gives an empty node, whose insertion does nothing.
        // Under a repeated name the first finished bookmark stays, as insert does not overwrite.
        if (group.mark == Mark::BookmarkEnd)
            m_outline.bookmarks.insert(m_openBookmarks.extract(name));
        else if (m_sought.contains(name))
            m_openBookmarks[name] = {{}, end, state().format};
    }

    // For {\*\bkmkstart a}Hi{\*\bkmkend a}, counted from its first brace, the mark groups are 0-16
    // and 18-32, and a sought bookmark "a" gets the text span 16-18.
    void text(Span span)
    {
        if (m_groups.back().mark != Mark::None)
            m_groups.back().name += m_bytes.sliced(span.begin, span.end - span.begin);
        if (state().place == Place::Hidden)
            return;
        for (auto &[name, bookmark] : m_openBookmarks) {
            // Until visible text comes, the position is the end of the start mark and the format
            // that of the surrounding group. The first piece replaces both.
            if (bookmark.text.empty())
                bookmark = {{}, span.begin, state().format};
            bookmark.text.push_back(span);
        }
        if (state().place == Place::Body && state().isInTable)
            m_cellText.push_back(span);
    }

    void control(const Token &token)
    {
        const std::string_view word = token.word;
        // An aside word overrides an inherited Hidden place, so a shptxt group inside a \* group
        // has its text counted again.
        if (word == "bkmkstart" || word == "bkmkend")
            m_groups.back().mark = word == "bkmkstart" ? Mark::BookmarkStart : Mark::BookmarkEnd;
        else if (word == "*" || isAmong(word, hiddenGroups))
            state().place = Place::Hidden;
        else if (isAmong(word, asideGroups))
            state().place = Place::Aside;
        // A word without a number counts as 1, so \b turns bold on and \b0 turns it off.
        applyFormat(word, token.number.value_or(1));
        if (state().place == Place::Body && !m_isPastTable)
            followTable(token);
    }

    void applyFormat(std::string_view word, int number)
    {
        Format &format = state().format;
        if (word == "deff") {
            format.font = m_defaultFont = number;
        } else if (word == "plain") {
            // Size and weight fall back to their defaults, but alignment belongs to the paragraph
            // and is left for \pard to reset.
            format = {.font = m_defaultFont, .alignment = format.alignment};
        } else if (word == "f") {
            format.font = number;
        } else if (word == "fs") {
            format.halfPoints = number;
        } else if (word == "b") {
            format.isBold = number != 0;
        } else if (isAmong(word, alignments)) {
            // A copy, as the word points into the document, which the outline may outlive.
            format.alignment = QByteArray(word.data(), qsizetype(word.size()));
        } else if (word == "pard") {
            format.alignment = Format().alignment;
            state().isInTable = false;
        } else if (word == "intbl") {
            state().isInTable = true;
        }
    }

    void followTable(const Token &token)
    {
        const auto depth = qsizetype(m_groups.size());
        // Only the first \trowd opens a row. Later rows begin where the one before ended, so a
        // \trowd repeated within a row changes nothing.
        if (token.word == "trowd" && !m_row) {
            startRow(token.span.begin, depth);
        } else if (token.word == "cell" && m_row) {
            m_row->cells.push_back({std::exchange(m_cellText, {}), token.span});
        } else if (token.word == "row" && m_row) {
            m_row->span.end = token.span.end;
            // A row that begins at depth 1 and ends inside a further group at depth 2 gives 1. The
            // next row is then measured from depth 2.
            m_row->groupsOpened = depth - m_depthBeforeRow;
            m_outline.firstTable.push_back(std::move(*m_row));
            startRow(token.span.end, depth);
        } else if (token.word == "par" && !state().isInTable && !m_outline.firstTable.empty()) {
            // The first paragraph end outside the table closes it, and control() stops calling
            // followTable, so a later table adds no rows.
            m_isPastTable = true;
        }
    }

    void startRow(qsizetype begin, qsizetype depth)
    {
        m_row = TableRow{.span = {begin, begin}};
        m_depthBeforeRow = depth;
        m_cellText.clear();
    }

    const QByteArray &m_bytes;
    QByteArrayList m_sought;
    Outline m_outline;
    std::vector<Group> m_groups;
    int m_defaultFont = 0;
    // Several can be open at once, as bookmarks may overlap. One without an end mark stays here
    // and is left out of the outline.
    std::map<QByteArray, Bookmark> m_openBookmarks;
    std::optional<TableRow> m_row;
    qsizetype m_depthBeforeRow = 0;
    std::vector<Span> m_cellText;
    bool m_isPastTable = false;
};

} // namespace

std::optional<Outline> outlineOf(const QByteArray &document, const QByteArrayList &bookmarkNames)
{
    // The prefix guarantees that the first token opens a group, which state() and text() depend
    // on.
    return document.startsWith("{\\rtf") ? Scanner(document, bookmarkNames).scan() : std::nullopt;
}

} // namespace quendo::rtf
