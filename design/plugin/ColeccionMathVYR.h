#pragma once
// The Qt Designer plugin of the package: one collection that offers every component
// the package registers, in the widget-box group named after its palette page, with
// its palette bitmap as icon. Components created by Designer are in design state, and
// in the loading state while Designer is still restoring or dropping them.

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

struct QMetaObject;

class ColeccionMathVYR : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface" FILE "MathVYR.json")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit ColeccionMathVYR(QObject* parent = nullptr);
    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return FComponentes; }

private:
    QList<QDesignerCustomWidgetInterface*> FComponentes;
};

// One registered component class as Designer sees it.
class ComponenteMathVYR : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    ComponenteMathVYR(const QMetaObject* clase, QString pagina, QObject* parent);

    QString name() const override;
    QString group() const override { return FPagina; }
    QIcon icon() const override;
    QString toolTip() const override;
    QString whatsThis() const override { return toolTip(); }
    QString includeFile() const override;
    bool isContainer() const override { return false; }
    QString domXml() const override;
    bool isInitialized() const override { return FCore != nullptr; }
    void initialize(QDesignerFormEditorInterface* core) override;
    QWidget* createWidget(QWidget* parent) override;

private:
    const QMetaObject* FClase;
    QString FPagina;
    QDesignerFormEditorInterface* FCore = nullptr;
};
