/*
 * Three panels share one DrawForm: groups, start order and bibs each have their own builder and
 * handlers. The two Numbering members run as separate sequences, so giving bibs does not move the
 * next start position. closing() overrides the hook of the base form.
 */
#pragma once

#include "preparation/first_run_draw.h"
#include "preparation/ui/draw_form.h"

class QButtonGroup;

namespace quendo {

class GroupChooser;
class LetterBox;
class TextField;

/// The draw of run 1: groups, start order and bib numbers.
class Priprava1 : public DrawForm
{
    Q_OBJECT

public:
    Priprava1(Office &office, RaceKey race, QWidget *parent);

protected:
    void closing() override;

private:
    QWidget *groupPanel();
    QWidget *startOrderPanel();
    QWidget *bibPanel();

    void makeGroup();
    void clearAllGroups();
    void addSelectedToGroup();

    void orderNextGroup();
    void clearStartOrder();
    void clearGroupsStartOrder();
    void makeGaps();

    void giveBibs();
    void giveBibToSelected();

    // The answer is returned, not kept in a member, so it has to be used by the caller that asked.
    WithoutBib askAboutUnnumbered();

    GroupChooser *m_group;
    QCheckBox *m_overwritesGroup;

    QButtonGroup *m_groupOrder;
    LetterBox *m_orderedLetter;
    Numbering m_startOrder;

    Numbering m_bibs;
    QCheckBox *m_skipsMissing;
    TextField *m_missingBibs;
};

} // namespace quendo
