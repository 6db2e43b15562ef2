#pragma once

#include "platform/value.h"

#include <QLatin1String>

#include <string_view>
#include <type_traits>

/// Declares the fields of a row, once. The members, the SQL, list columns, exports and report fields
/// all follow from it:
///
///     struct Pohar
///     {
///         QUENDO_FIELDS((int, misto), (int, body))
///     };
///
/// A field is an int, qint64, bool, QString, QDate or Decimal, and starts out blank. A name that C++
/// reserves is written with a trailing underscore, which is not part of the field's name (`do_`).
#ifdef Q_MOC_RUN
#define QUENDO_FIELDS(...)
#else
#define QUENDO_FIELDS(...)                                                                                   \
    QUENDO_EACH(QUENDO_DECLARE_FIELD, __VA_ARGS__)                                                           \
    template <class Self, class Visitor>                                                                     \
    static void forEachField(Self &self, Visitor &&visit)                                                    \
    {                                                                                                        \
        QUENDO_EACH(QUENDO_VISIT_FIELD, __VA_ARGS__)                                                         \
    }

#define QUENDO_DECLARE_FIELD(type, name) type name{};
#define QUENDO_VISIT_FIELD(type, name) visit(::quendo::detail::fieldName(#name), self.name);

// Applies a macro to each parenthesised argument. The preprocessor does not recurse, so the text is
// scanned again often enough for eighty arguments.
#define QUENDO_EACH(macro, ...) QUENDO_SCAN(QUENDO_EACH_STEP(macro, __VA_ARGS__, ))
#define QUENDO_EACH_STEP(macro, first, ...)                                                                  \
    macro first __VA_OPT__(QUENDO_EACH_AGAIN QUENDO_CALL(macro, __VA_ARGS__))
#define QUENDO_EACH_AGAIN() QUENDO_EACH_STEP
#define QUENDO_CALL ()
#define QUENDO_SCAN(...) QUENDO_SCAN2(QUENDO_SCAN2(QUENDO_SCAN2(QUENDO_SCAN2(__VA_ARGS__))))
#define QUENDO_SCAN2(...) QUENDO_SCAN1(QUENDO_SCAN1(QUENDO_SCAN1(QUENDO_SCAN1(__VA_ARGS__))))
#define QUENDO_SCAN1(...) QUENDO_SCAN0(QUENDO_SCAN0(QUENDO_SCAN0(QUENDO_SCAN0(__VA_ARGS__))))
#define QUENDO_SCAN0(...) __VA_ARGS__
#endif

namespace quendo {
namespace detail {

consteval QLatin1String fieldName(std::string_view member)
{
    return QLatin1String(member.data(), qsizetype(member.size()) - (member.ends_with('_') ? 1 : 0));
}

struct AnyFieldVisitor
{
    void operator()(QLatin1String, const auto &) const {}
};

} // namespace detail

/// A struct declared with QUENDO_FIELDS.
template <class T>
concept Row = requires(T row)
{
    T::forEachField(row, detail::AnyFieldVisitor());
};

/// A row with the fields of all the parts, in their order.
template <Row... Parts>
struct Joined : Parts...
{
    template <class Self, class Visitor>
    static void forEachField(Self &self, Visitor &&visit)
    {
        (Parts::forEachField(
             static_cast<std::conditional_t<std::is_const_v<Self>, const Parts, Parts> &>(self), visit),
         ...);
    }
};

template <Row R>
const QStringList &fieldNames()
{
    static const QStringList names = [] {
        QStringList list;
        const R blank{};
        R::forEachField(blank, [&](QLatin1String name, const auto &) { list.append(name); });
        return list;
    }();
    return names;
}

template <Row R>
Record toRecord(const R &row)
{
    Record record;
    record.reserve(fieldNames<R>().size());
    R::forEachField(row, [&](QLatin1String, const auto &field) { record.emplace_back(field); });
    return record;
}

template <Row R>
Records toRecords(const std::vector<R> &rows)
{
    Records records{fieldNames<R>(), {}};
    records.rows.reserve(rows.size());
    for (const R &row : rows)
        records.rows.push_back(toRecord(row));
    return records;
}

/// Sets the field of that name. False if the row has none.
template <Row R>
bool setField(R &row, QStringView name, const Value &value)
{
    bool found = false;
    R::forEachField(row, [&]<class T>(QLatin1String fieldName, T &field) {
        if (fieldName == name) {
            field = valueAs<T>(value);
            found = true;
        }
    });
    return found;
}

/// Sets every field of `target` that `source` has under the same name.
template <Row Target, Row Source>
void copyFields(Target &target, const Source &source)
{
    const Record values = toRecord(source);
    for (qsizetype index = 0; const QString &name : fieldNames<Source>())
        setField(target, name, values[index++]);
}

} // namespace quendo
