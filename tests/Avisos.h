#pragma once
// The properties' change signals, seen through Qt's meta-object system.

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>

// True when `senal` is the change signal of one of the properties of `clase`.
inline bool EsAvisoDePropiedad(const QMetaObject& clase, const QMetaMethod& senal)
{
    for (int i = 0; i < clase.propertyCount(); ++i)
        if (clase.property(i).hasNotifySignal() && clase.property(i).notifySignal() == senal) return true;
    return false;
}
