#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

namespace quendo {

/// An action that could not be done, worded in Czech for the user. `attempt()` catches and shows it.
class Failure : public std::exception
{
public:
    explicit Failure(const QString &text, QString title = "Chyba")
        : m_text(text.toUtf8())
        , m_title(std::move(title))
    {}

    QString text() const { return QString::fromUtf8(m_text); }
    QString title() const { return m_title; }
    const char *what() const noexcept override { return m_text.constData(); }

private:
    QByteArray m_text;
    QString m_title;
};

/// An action that the rules do not allow; nothing has changed.
class Refusal : public Failure
{
public:
    explicit Refusal(const QString &text, const QString &title = "Akce nemohla být provedena")
        : Failure(text, title)
    {}
};

} // namespace quendo
