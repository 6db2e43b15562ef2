#pragma once

#include <QString>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QSpinBox;

namespace quendo {

class Field;
class Office;

/// Controls whose values are settings. Binding one loads it; `store()` writes them all back.
/// `fallback` stands in for a setting that is missing, empty or 0.
class StoredOptions
{
public:
    explicit StoredOptions(Office &office);

    void bind(const QString &key, QCheckBox *box);
    void bind(const QString &key, QSpinBox *spinner, int fallback = 0);
    /// The setting is the id of the checked button.
    void bind(const QString &key, QButtonGroup *group, int fallback = 1);
    void bindNumber(const QString &key, Field *field, int fallback = 0);
    void bindText(const QString &key, Field *field, const QString &fallback = {});

    /// In one transaction.
    void store() const;

private:
    template <class Read>
    void keep(const QString &key, Read read);

    Office &m_office;
    std::vector<std::function<void()>> m_writers;
};

} // namespace quendo
