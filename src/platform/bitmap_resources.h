#pragma once

#include <QImage>
#include <QString>

// A bitmap of the program's own resources, looked up by name ignoring case. A missing one
// raises EResNotFound "Resource <name> not found".
QImage LoadBitmapResource(const QString& name);
