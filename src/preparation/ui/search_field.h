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

    /// From now on the user who leaves the field while `holdsSought()` is true is led to the button,
    /// wherever he was going: by Tab, Shift+Tab, a click or an access key.
    void leadToSearchWhen(std::function<bool()> holdsSought);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Button *m_search;
    std::function<bool()> m_holdsSought;
};

} // namespace quendo
