#include "preparation/soundex.h"

#include <numeric>
#include <string_view>

namespace quendo {

QString soundex(const QString &name)
{
    constexpr int length = 4;
    constexpr char vowel = '0', silent = '-';
    constexpr std::string_view digits = "0123012-02245501262301-202"; // of A to Z

    QString code;
    char previous = vowel;
    for (const QChar letter : name.toUpper()) {
        if (letter < u'A' || letter > u'Z')
            continue;
        const char digit = digits[letter.unicode() - u'A'];
        if (code.isEmpty())
            code += letter;
        else if (digit != vowel && digit != silent && digit != previous)
            code += QLatin1Char(digit);
        if (digit != silent) // H and W do not part two consonants of one sound, as a vowel does
            previous = digit;
    }
    return code.leftJustified(length, u'0', true);
}

int soundexCloseness(const QString &name, const QString &other)
{
    const QString code = soundex(name);
    const QString otherCode = soundex(other);
    return std::inner_product(code.begin(), code.end(), otherCode.begin(), 0, std::plus(), std::equal_to());
}

} // namespace quendo
