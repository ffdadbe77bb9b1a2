// The style option a control paints itself with: its own initStyleOption()
// is protected, and a pointer to the member taken through a subclass
// reaches it.
#pragma once

namespace scenarios {

template <class Control, class Option>
struct StyleOption : Control {
    static Option of(const Control *control)
    {
        Option option;
        (control->*(&StyleOption::initStyleOption))(&option);
        return option;
    }
};

} // namespace scenarios
