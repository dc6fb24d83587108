#pragma once
// The non-visual component base: a QObject whose parent is its owner, so that the
// owner frees it, with the component state of the designer.

#include <QObject>

#include "EstadoComponente.h"

namespace platform {

class TComponent : public QObject, public EstadoComponente {
    Q_OBJECT
public:
    explicit TComponent(QObject* owner = nullptr) : QObject(owner) {}

    QObject* Owner() const { return parent(); }
};

} // namespace platform
