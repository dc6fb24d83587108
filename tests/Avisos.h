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
// `clase`'s own first one, in the class's first revision: what the components'
// published interface is. Properties that are not published (the error description)
// are left out, and so are those a later revision added (the free view's, which carry
// REVISION 1 as Qt's own classes mark their additions).
inline QList<QMetaProperty> PropiedadesPublicadas(const QMetaObject& clase)
{
    QList<QMetaProperty> publicadas;
    for (int i = clase.propertyOffset(); i < clase.propertyCount(); ++i)
        if (clase.property(i).isDesignable() && clase.property(i).revision() == 0) publicadas << clase.property(i);
    return publicadas;
}

// The properties a later revision of `clase` added and a form publishes.
inline QList<QMetaProperty> PropiedadesAnadidas(const QMetaObject& clase)
{
    QList<QMetaProperty> anadidas;
    for (int i = clase.propertyOffset(); i < clase.propertyCount(); ++i)
        if (clase.property(i).isDesignable() && clase.property(i).revision() != 0) anadidas << clase.property(i);
    return anadidas;
}
