#include "platform/application.h"

#include <QWidget>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    QWidget window;
    window.show();
    return app.exec();
}
