#pragma once
/// @file Componente.h
/// TComponent, the base of the non-visual components.

#include <QObject>

#include <MathVYR/EstadoComponente.h>
#include <MathVYR/mathvyr_export.h>

namespace platform {

/// The non-visual component base: a QObject whose parent is its owner, so that the
/// owner frees it, with the component state of the designer.
class MATHVYR_EXPORT TComponent : public QObject, public EstadoComponente {
    Q_OBJECT
public:
    /// Creates a component owned by `owner` (none when null).
    explicit TComponent(QObject* owner = nullptr) : QObject(owner) {}

    /// The owner, which frees the component.
    QObject* Owner() const { return parent(); }
};

} // namespace platform
