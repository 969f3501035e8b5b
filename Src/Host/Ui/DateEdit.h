#pragma once

#include <QDateEdit>

namespace Ox {

/// Shows a date as the project file does, and has a calendar.
class TDateEdit : public QDateEdit {
public:
    TDateEdit() {
        setCalendarPopup(true);
        setDisplayFormat("yyyy-MM-dd");
    }
};

} // namespace Ox
