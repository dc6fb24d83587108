#pragma once
// One QML engine for the QML suites, with the build tree's MathVYR module on its import
// path, and objects made from QML text with it.

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

inline QQmlEngine& MotorQml()
{
    static QQmlEngine motor;
    static const bool preparado = (motor.addImportPath(QStringLiteral(MATHVYR_QML_IMPORT_DIR)), true);
    Q_UNUSED(preparado);
    return motor;
}

// An object made from QML text (`import MathVYR` and QtQuick are prepended).
inline std::unique_ptr<QObject> CreaQml(const QString& qml)
{
    QQmlComponent componente(&MotorQml());
    componente.setData(QByteArrayLiteral("import QtQuick\nimport MathVYR\n") + qml.toUtf8(), QUrl());
    std::unique_ptr<QObject> objeto(componente.create());
    EXPECT_TRUE(objeto) << componente.errorString().toStdString();
    return objeto;
}

// The graph draws in the polish step before its window's next frame: that frame, now.
inline void UnCuadro(QQuickWindow& ventana) { (void)ventana.grabWindow(); }
