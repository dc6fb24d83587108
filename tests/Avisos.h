#pragma once
// The properties' change signals, seen through Qt's meta-object system.

#include <QList>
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

// The properties a form publishes (stored and shown in a form designer), from
// `clase`'s own first one: what the components' published interface is. Properties
// that are not published (the error description) are left out.
inline QList<QMetaProperty> PropiedadesPublicadas(const QMetaObject& clase)
{
    QList<QMetaProperty> publicadas;
    for (int i = clase.propertyOffset(); i < clase.propertyCount(); ++i)
        if (clase.property(i).isDesignable()) publicadas << clase.property(i);
    return publicadas;
}
