// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style, which hands out the menu bar's extension-button icon as one that
// asks the style for its pictures only when it is first drawn. Every menu bar asks for that
// icon when it is made, and the style's answer starts the icon theme and every image plugin;
// the button shows only on a menu bar too narrow for its menus, which the game's is not
// once it has its working size.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
