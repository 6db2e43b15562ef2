#pragma once

#include "platform/ui/fields.h"

namespace quendo {

/// Holds what is to be searched for, and stores nothing: read its `text()`. Enter presses the button.
class SearchField : public TextField
{
public:
    SearchField(const QString &name, Button *search, Input input = Input::text());

    bool commit() override { return true; }

    /// Takes the focus so that the next key begins a new search.
    void offer();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Button *m_search;
};

} // namespace quendo
