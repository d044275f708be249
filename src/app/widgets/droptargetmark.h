#pragma once

class QWidget;

namespace velko {

// The mark of a control over which the author drags a file it takes (the style sheet's
// [dropTarget="true"]), so it is plain where the file lands.
class DropTargetMark
{
public:
    static void set(QWidget *widget, bool marked);
    static bool isSet(const QWidget *widget);
};

} // namespace velko
