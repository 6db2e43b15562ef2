#pragma once

#include "library/skier_tables.h"
#include "platform/ui/fields.h"

#include <QGroupBox>

namespace quendo {

/// `conDetail` of registration: the fields of a registered skier in dark green, or of a hit in dark red.
class SkierDetail : public QGroupBox
{
public:
    SkierDetail(std::vector<ChoiceField::Choice> categories, FieldSet::Store store);

    void showRegistered(const Skier &skier);
    void showHit(const Skier &hit);
    void showNobody();

    TextField *code() const { return m_code; }
    TextField *surname() const { return m_surname; }
    /// The end of the panel's tab order.
    QWidget *lastControl() const { return m_prohlaseni; }

private:
    QLayout *personalFields(std::vector<ChoiceField::Choice> categories);
    QGroupBox *pointsGroup(const QString &title, const QString &fieldPattern, Input input);
    void showSkier(const Skier &skier, const QColor &colour);

    FieldSet m_fields;
    TextField *m_code;
    TextField *m_surname;
    CheckField *m_zpr;
    CheckField *m_prohlaseni;
};

} // namespace quendo
