#pragma once

#include "platform/ui/form.h"

#include <memory>

namespace quendo {

/// A button that acts on a row of a list which arriving lines may move at any moment. The row is the one
/// that `choose` gives as the button goes down, not as it comes up; without one it does nothing.
template <std::invocable Choose, class Act>
Button *rowButton(const QString &caption, Choose choose, Act act)
{
    const auto chosen = std::make_shared<std::invoke_result_t<Choose>>();
    auto *button = new Button(caption, [chosen, act] {
        if (const auto row = std::exchange(*chosen, std::nullopt))
            act(*row);
    });
    QObject::connect(button, &Button::pressed, button, [chosen, choose] { *chosen = choose(); });
    return button;
}

} // namespace quendo
