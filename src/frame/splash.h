#pragma once

#include <QDialog>

namespace quendo {

/// The start window. "OK" is its only way out.
class Splash : public QDialog
{
    Q_OBJECT

public:
    Splash();

    void reject() override {}
};

} // namespace quendo
