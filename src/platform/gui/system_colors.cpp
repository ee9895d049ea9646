#include "platform/gui/system_colors.h"

#include <QApplication>
#include <QPalette>

namespace Colors {

QColor clBtnFace()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor clBtnHighlight()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Light);
}

QColor clBtnShadow()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Dark);
}

QColor clGrayText()
{
    return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

} // namespace Colors
