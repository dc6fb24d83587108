// TGraphVYR's export and print: its picture made off the screen by its core
// (GraficasExportacion.cpp), in the control's font and size.

#include <QPainter>

#include "Graficas.h"
#include "GraficasDatos.h"

namespace {

// The size asked for, or the control's own where none is given.
QSize TamanoDe(QSize pedido, const TGraphVYR& g)
{
    return pedido.isValid() && !pedido.isEmpty() ? pedido : QSize(g.Width(), g.Height());
}

} // namespace

QImage TGraphVYR::toImage(QSize size, qreal ratio)
{
    const QSize t = TamanoDe(size, *this);
    FDatos->FNucleo.PonFuente(font());
    return FDatos->FNucleo.Imagen(t.width(), t.height(), ratio);
}

void TGraphVYR::render(QPainter* painter, const QRectF& target)
{
    if (!painter) return;
    FDatos->FNucleo.PonFuente(font());
    FDatos->FNucleo.Pinta(*painter, target, Width(), Height());
}

bool TGraphVYR::saveImage(const QString& fileName, QSize size)
{
    const QSize t = TamanoDe(size, *this);
    FDatos->FNucleo.PonFuente(font());
    return FDatos->FNucleo.Guarda(fileName, t.width(), t.height());
}

QString TGraphVYR::exportError() const { return FDatos->FNucleo.ErrorDeExportacion(); }
