#pragma once

#include "platform/ui/form.h"

class QListWidget;

namespace quendo {

class Office;

/// Lists the backups, restores the data from one, and deletes manual ones.
class Obnova : public Form
{
    Q_OBJECT

public:
    Obnova(Office &office, QWidget *parent);

private:
    void listBackups();
    void restore(const QString &name);
    void restoreChosen();
    void deleteChosen();

    Office &m_office;
    QStringList m_names;
    QListWidget *m_list;
    Button *m_restoreChosen;
    Button *m_deleteChosen;
};

} // namespace quendo
