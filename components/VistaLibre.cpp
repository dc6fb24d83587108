// The free view: sampling for the screen, nice grid steps, tick labels and the picture.

#include "VistaLibre.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

#include "EstadoVectorial.h"

namespace mathvyr {
inline namespace interno {

bool VistaValida(const QRectF& r)
{
    const double l = r.left(), t = r.top(), w = r.width(), h = r.height();
    if (!std::isfinite(l) || !std::isfinite(t) || !std::isfinite(w) || !std::isfinite(h)) return false;
    if (!(w > 0) || !(h > 0) || w > 1e100 || h > 1e100) return false;
    if (std::abs(l) > 1e100 || std::abs(t) > 1e100) return false;
    // 2^-13 of the width must still be well above the spacing of doubles at its edges:
    // otherwise neighbouring device columns would sample the same x.
    const double mx = std::max(std::abs(l), std::abs(l + w)), my = std::max(std::abs(t), std::abs(t + h));
    return w >= mx * 1e-12 && h >= my * 1e-12 && w >= 1e-100 && h >= 1e-100;
}

namespace {

// A sample: x, its place on the target, and whether the point is defined there.
struct Muestra {
    double x = 0, X = 0, Y = 0;
    bool ok = false;
};

// The sampling of one view. Every device column is sampled; between two columns the
// interval is halved while the middle sample leaves the chord by more than half a
// device pixel (the curve turns or is steep), down to a depth where no visible detail
// is left; an interval that still jumps there is a discontinuity and breaks the line.
// Each column has a budget of extra samples, so a function that oscillates without
// end (sin(1/x) near 0) costs a bounded time: past it the samples are joined.
class Muestreador {
public:
    static constexpr int ProfundidadMaxima = 18;      // halvings below a device column
    static constexpr int PresupuestoPorColumna = 96;  // extra samples per column
    static constexpr double DesvioMaximo = 0.5;       // device pixels off the chord
    static constexpr double SaltoMaximo = 2;          // device pixels between leaf samples

    Muestreador(const Encuadre& e, double razon, const FuncionDeVista& f) : FE(e), FRazon(razon), FF(f) {}

    std::vector<std::vector<QPointF>> Trazos(bool soloPuntos)
    {
        const long columnas = std::max(1L, static_cast<long>(std::ceil(FE.ancho * FRazon - 1e-9)));
        const double izquierda = FE.vista.left(), ancho = FE.vista.width();
        const auto columna = [&](long i) {
            const double x = i == columnas ? FE.vista.right() : izquierda + ancho * (static_cast<double>(i) / columnas);
            return Evalua(x);
        };
        Muestra a = columna(0);
        Agrega(a);
        for (long i = 1; i <= columnas; ++i) {
            const Muestra b = columna(i);
            if (soloPuntos) {
                Agrega(b);
            } else {
                FPresupuesto = PresupuestoPorColumna;
                Intervalo(a, b, 0);
            }
            a = b;
        }
        Corta();
        return std::move(FTrazos);
    }

    long Muestras() const { return FMuestras; }

private:
    Muestra Evalua(double x)
    {
        ++FMuestras;
        Muestra m;
        m.x = x;
        m.X = FE.X(x);
        double y = 0;
        m.ok = FF(x, y) && std::isfinite(y);
        // Far beyond the target a place only has to keep its side: a bounded value
        // keeps the clipping arithmetic finite.
        if (m.ok) m.Y = std::clamp(FE.Y(y), -1e9, 1e9);
        return m;
    }

    void Agrega(const Muestra& m)
    {
        if (m.ok) FActual.emplace_back(m.X, m.Y);
    }

    void Corta()
    {
        if (!FActual.empty()) FTrazos.push_back(std::move(FActual));
        FActual.clear();
    }

    bool FueraDelMismoLado(const Muestra& a, const Muestra& b, const Muestra& c) const
    {
        return (a.Y < 0 && b.Y < 0 && c.Y < 0) || (a.Y > FE.alto && b.Y > FE.alto && c.Y > FE.alto);
    }

    // Adds the samples after a up to b, with the breaks between them.
    void Intervalo(const Muestra& a, const Muestra& b, int profundidad)
    {
        if (!a.ok && !b.ok) return;  // a's failure has already broken the line
        if (profundidad >= ProfundidadMaxima || FPresupuesto <= 0) return Hoja(a, b);
        const double medio = a.x + (b.x - a.x) / 2;
        if (medio == a.x || medio == b.x) return Hoja(a, b);  // no double lies between
        --FPresupuesto;
        const Muestra c = Evalua(medio);
        if (a.ok && b.ok && c.ok &&
            (FueraDelMismoLado(a, b, c) || std::abs(c.Y - (a.Y + b.Y) / 2) * FRazon <= DesvioMaximo)) {
            Agrega(c);
            Agrega(b);
            return;
        }
        Intervalo(a, c, profundidad + 1);
        Intervalo(c, b, profundidad + 1);
    }

    // Two samples with nothing sampled between them: joined where both are defined and
    // close (or the budget is spent), broken otherwise.
    void Hoja(const Muestra& a, const Muestra& b)
    {
        if (a.ok && b.ok && (FPresupuesto <= 0 || std::abs(a.Y - b.Y) * FRazon <= SaltoMaximo)) {
            Agrega(b);
            return;
        }
        Corta();
        Agrega(b);
    }

    const Encuadre& FE;
    double FRazon;
    const FuncionDeVista& FF;
    int FPresupuesto = 0;
    long FMuestras = 0;
    std::vector<QPointF> FActual;
    std::vector<std::vector<QPointF>> FTrazos;
};

// The part of the segment p-q inside r (Liang-Barsky); false when none is.
bool RecortaSegmento(const QRectF& r, QPointF& p, QPointF& q)
{
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    double t0 = 0, t1 = 1;
    const double pp[4] = {-dx, dx, -dy, dy};
    const double qq[4] = {p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()};
    for (int i = 0; i < 4; ++i) {
        if (pp[i] == 0) {
            if (qq[i] < 0) return false;
            continue;
        }
        const double t = qq[i] / pp[i];
        if (pp[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const QPointF a = p, d(dx, dy);
    if (t0 > 0) p = a + d * t0;
    if (t1 < 1) q = a + d * t1;
    return true;
}

// The polylines cut to r: a curve that leaves r ends at its edge and starts again where
// it comes back.
std::vector<std::vector<QPointF>> Recorta(const std::vector<std::vector<QPointF>>& trazos, const QRectF& r)
{
    std::vector<std::vector<QPointF>> fuera;
    for (const std::vector<QPointF>& t : trazos) {
        if (t.size() == 1) {
            if (r.contains(t[0])) fuera.push_back(t);
            continue;
        }
        std::vector<QPointF> actual;
        for (std::size_t i = 1; i < t.size(); ++i) {
            QPointF p = t[i - 1], q = t[i];
            if (!RecortaSegmento(r, p, q)) {
                if (!actual.empty()) fuera.push_back(std::move(actual));
                actual.clear();
                continue;
            }
            if (actual.empty() || p != t[i - 1]) {
                if (!actual.empty()) fuera.push_back(std::move(actual));
                actual.clear();
                actual.push_back(p);
            }
            actual.push_back(q);
            if (q != t[i]) {
                fuera.push_back(std::move(actual));
                actual.clear();
            }
        }
        if (!actual.empty()) fuera.push_back(std::move(actual));
    }
    return fuera;
}

// A polyline with the points that share a device column reduced to four: the first, the
// lowest, the highest and the last, in their order. The lines between them cover the
// same pixels of that column; a function that oscillates within a column (sin(1/x)
// near 0) then costs the painter a few lines a column instead of thousands.
} // namespace

std::vector<QPointF> ReducePorColumnas(const std::vector<QPointF>& t, double razon)
{
    if (t.size() < 5) return t;
    std::vector<QPointF> r;
    r.reserve(t.size());
    std::size_t i = 0;
    while (i < t.size()) {
        const double columna = std::floor(t[i].x() * razon);
        std::size_t j = i + 1, bajo = i, alto = i;
        for (; j < t.size() && std::floor(t[j].x() * razon) == columna; ++j) {
            if (t[j].y() < t[bajo].y()) bajo = j;
            if (t[j].y() > t[alto].y()) alto = j;
        }
        std::size_t indices[4] = {i, std::min(bajo, alto), std::max(bajo, alto), j - 1};
        for (int k = 0; k < 4; ++k)
            if (k == 0 || indices[k] != indices[k - 1]) r.push_back(t[indices[k]]);
        i = j;
    }
    return r;
}

namespace {

// Lines of the grid of step `paso` between a and b (graph units): their values.
template <typename F> void Marcas(double a, double b, double paso, F&& cada)
{
    if (!(paso > 0)) return;
    const double primero = std::ceil(a / paso), ultimo = std::floor(b / paso);
    for (double k = primero; k <= ultimo && k - primero < 10000; ++k) cada(k == 0 ? 0.0 : k * paso);
}

void PintaEtiquetas(QPainter& p, const std::vector<Etiqueta>& etiquetas, const QFont& fuente, QColor color)
{
    p.save();
    p.setFont(fuente);
    p.setPen(color);
    for (const Etiqueta& e : etiquetas) {
        p.setClipRect(e.caja);
        p.drawText(e.caja, Qt::AlignCenter, e.texto);
    }
    p.restore();
}

// Whether a polyline goes up and down more than a few times the height of the target.
bool Enredado(const std::vector<QPointF>& t, double alto)
{
    double recorrido = 0;
    for (std::size_t i = 1; i < t.size(); ++i) recorrido += std::abs(t[i].y() - t[i - 1].y());
    return recorrido > 4 * alto;
}

double AnchoDeTexto(const QFontMetricsF& m, const QString& t)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 11, 0)
    return m.horizontalAdvance(t);
#else
    return m.width(t);
#endif
}

} // namespace

std::vector<std::vector<QPointF>> TrazosDeVista(const Encuadre& e, double razon, const FuncionDeVista& f, double margen,
                                               bool soloPuntos, long* muestras)
{
    Muestreador m(e, razon, f);
    std::vector<std::vector<QPointF>> trazos = m.Trazos(soloPuntos);
    if (muestras) *muestras = m.Muestras();
    const QRectF r(-margen, -margen, e.ancho + 2 * margen, e.alto + 2 * margen);
    if (!soloPuntos) {
        std::vector<std::vector<QPointF>> recortados = Recorta(trazos, r);
        for (std::vector<QPointF>& t : recortados) t = ReducePorColumnas(t, razon);
        return recortados;
    }
    std::vector<QPointF> dentro;
    for (const auto& t : trazos)
        for (const QPointF& q : t)
            if (r.contains(q)) dentro.push_back(q);
    std::vector<std::vector<QPointF>> puntos;
    if (!dentro.empty()) puntos.push_back(std::move(dentro));
    return puntos;
}

double PasoAgradable(double rango, double pixeles, double minimo)
{
    if (!(rango > 0) || !(pixeles > 0)) return 0;
    const double crudo = rango * minimo / pixeles;  // the smallest step allowed
    double potencia = std::pow(10.0, std::floor(std::log10(crudo)));
    for (;;) {
        for (const double d : {1.0, 2.0, 5.0})
            if (d * potencia >= crudo * (1 - 1e-12)) return d * potencia;
        potencia *= 10;
    }
}

QString TextoDeMarca(double v, double paso)
{
    if (v == 0 || std::abs(v) < paso * 1e-9) return QStringLiteral("0");
    const int e = static_cast<int>(std::floor(std::log10(paso) + 1e-9));
    if (std::abs(v) < 1e6 && e >= -5) return QString::number(v, 'f', std::max(0, -e));
    const int cifras = std::clamp(static_cast<int>(std::floor(std::log10(std::abs(v)))) - e + 1, 1, 17);
    QString t = QString::number(v, 'g', cifras);
    // 1e+06 reads as 1e6, 2.5e-07 as 2.5e-7.
    t.replace(QStringLiteral("e+"), QStringLiteral("e"));
    t.replace(QStringLiteral("e0"), QStringLiteral("e"));
    t.replace(QStringLiteral("e-0"), QStringLiteral("e-"));
    return t;
}

std::vector<Etiqueta> EtiquetasDeVista(const Encuadre& e, double pasoX, double pasoY, const QFont& fuente)
{
    const QFontMetricsF m(fuente);
    const double alto = m.height(), separacion = 4;
    const double X0 = std::clamp(e.X(0), 0.0, e.ancho - 1), Y0 = std::clamp(e.Y(0), 0.0, e.alto - 1);
    std::vector<Etiqueta> etiquetas;
    const auto cabe = [&](const QRectF& caja) {
        const QRectF holgada = caja.adjusted(-separacion / 2, -1, separacion / 2, 1);
        return std::none_of(etiquetas.begin(), etiquetas.end(),
                            [&](const Etiqueta& o) { return o.caja.intersects(holgada); });
    };
    const auto pon = [&](QRectF caja, const QString& texto) {
        // Inside the target, so that a label at an edge stays readable.
        caja.moveLeft(std::clamp(caja.left(), 0.0, std::max(0.0, e.ancho - caja.width())));
        caja.moveTop(std::clamp(caja.top(), 0.0, std::max(0.0, e.alto - caja.height())));
        if (cabe(caja)) etiquetas.push_back({caja, texto});
    };

    // Along the x axis: below it, or above it where the axis lies at the bottom.
    const bool debajo = Y0 + 2 + alto <= e.alto;
    const double arriba = debajo ? Y0 + 2 : Y0 - 1 - alto;
    const bool origenVisible = e.vista.contains(0, 0) || (e.X(0) >= 0 && e.X(0) <= e.ancho && e.Y(0) >= 0 && e.Y(0) <= e.alto);
    if (origenVisible) {
        const QString cero = QStringLiteral("0");
        const double w = AnchoDeTexto(m, cero);
        pon(QRectF(X0 - 2 - w, arriba, w, alto), cero);
    }
    Marcas(e.vista.left(), e.vista.right(), pasoX, [&](double v) {
        if (v == 0) return;
        const QString t = TextoDeMarca(v, pasoX);
        const double w = AnchoDeTexto(m, t);
        pon(QRectF(e.X(v) - w / 2, arriba, w, alto), t);
    });

    // Along the y axis: to its right, or to its left where the axis lies at the right.
    double ancho = 0;
    std::vector<std::pair<double, QString>> textos;
    Marcas(e.vista.top(), e.vista.bottom(), pasoY, [&](double v) {
        if (v == 0) return;
        textos.emplace_back(v, TextoDeMarca(v, pasoY));
        ancho = std::max(ancho, AnchoDeTexto(m, textos.back().second));
    });
    const bool derecha = X0 + 3 + ancho <= e.ancho;
    for (const auto& [v, t] : textos) {
        const double w = AnchoDeTexto(m, t);
        const double izquierda = derecha ? X0 + 3 : X0 - 2 - w;
        pon(QRectF(izquierda, e.Y(v) - alto / 2, w, alto), t);
    }
    return etiquetas;
}

std::vector<Etiqueta> EtiquetasCentradas(int W, int H, int escala, const QFont& fuente)
{
    if (W <= 0 || H <= 0 || escala <= 0) return {};
    const double s = escala, cx = W / 2, cy = H / 2;
    const Encuadre e{QRectF(-cx / s, (cy - H) / s, W / s, H / s), static_cast<double>(W), static_cast<double>(H)};
    // The centred picture's grid is at whole units: labels at whole steps only.
    const double pasoX = std::max(1.0, PasoAgradable(e.vista.width(), W, 60));
    const double pasoY = std::max(1.0, PasoAgradable(e.vista.height(), H, 40));
    return EtiquetasDeVista(e, pasoX, pasoY, fuente);
}

void DibujaEtiquetas(QImage& imagen, const std::vector<Etiqueta>& etiquetas, const QFont& fuente, QColor color)
{
    platform::LimpiaEstadoVectorial();
    QPainter p(&imagen);
    PintaEtiquetas(p, etiquetas, fuente, color);
}

void DibujaEtiquetas(QPainter& p, const std::vector<Etiqueta>& etiquetas, const QFont& fuente, QColor color)
{
    PintaEtiquetas(p, etiquetas, fuente, color);
}

long DibujaVista(QImage& imagen, const Encuadre& e, const FuncionDeVista& f, const EstiloDeVista& estilo)
{
    // The painter's fills and the engine's functions are SSE code, slowed many times
    // over by the dirty AVX state a GUI thread carries.
    platform::LimpiaEstadoVectorial();
    QPainter p(&imagen);
    return DibujaVista(p, e, imagen.devicePixelRatio(), f, estilo);
}

long DibujaVista(QPainter& p, const Encuadre& e, double razon, const FuncionDeVista& f, const EstiloDeVista& estilo)
{
    platform::LimpiaEstadoVectorial();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 0, e.ancho, e.alto), estilo.fondo);

    // The grid at nice steps, then the axes (at the border when the origin is out of
    // view), each a line one logical pixel wide on whole pixels.
    const double pasoX = PasoAgradable(e.vista.width(), e.ancho, 60);
    const double pasoY = PasoAgradable(e.vista.height(), e.alto, 40);
    const auto vertical = [&](double X, const QColor& c) { p.fillRect(QRectF(std::floor(X), 0, 1, e.alto), c); };
    const auto horizontal = [&](double Y, const QColor& c) { p.fillRect(QRectF(0, std::floor(Y), e.ancho, 1), c); };
    Marcas(e.vista.left(), e.vista.right(), pasoX, [&](double v) { vertical(e.X(v), estilo.rejilla); });
    Marcas(e.vista.top(), e.vista.bottom(), pasoY, [&](double v) { horizontal(e.Y(v), estilo.rejilla); });
    vertical(std::clamp(e.X(0), 0.0, e.ancho - 1), estilo.ejes);
    horizontal(std::clamp(e.Y(0), 0.0, e.alto - 1), estilo.ejes);

    long muestras = 0;
    const auto trazos = TrazosDeVista(e, razon, f, estilo.grosor + 2, estilo.puntos, &muestras);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(estilo.curva, estilo.grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& t : trazos) {
        if (estilo.puntos) {
            p.drawPoints(t.data(), static_cast<int>(t.size()));
        } else if (t.size() == 1) {
            p.drawPoint(t[0]);
        } else if (Enredado(t, e.alto)) {
            // A tangle (a function oscillating faster than the pixels) stroked as one
            // path makes the painter fill a shape of thousands of crossing edges: its
            // segments one by one cover the same pixels at a fraction of the cost.
            std::vector<QLineF> segmentos;
            segmentos.reserve(t.size());
            for (std::size_t i = 1; i < t.size(); ++i) segmentos.emplace_back(t[i - 1], t[i]);
            p.drawLines(segmentos.data(), static_cast<int>(segmentos.size()));
        } else {
            // In short pieces, joined by their round caps: the painter fills a stroke
            // over the bounding box of its path, so one long path costs as much as the
            // whole picture, many short ones only the pixels near the curve.
            constexpr std::size_t Trozo = 48;
            for (std::size_t i = 0; i + 1 < t.size(); i += Trozo)
                p.drawPolyline(t.data() + i, static_cast<int>(std::min(Trozo + 1, t.size() - i)));
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    PintaEtiquetas(p, EtiquetasDeVista(e, pasoX, pasoY, estilo.fuente),
                   estilo.conFuenteDePintura ? estilo.fuenteDePintura : estilo.fuente, estilo.ejes);
    p.restore();
    return muestras;
}

void DibujaLectura(QImage& imagen, const Encuadre& e, double X, const FuncionDeVista& f, const EstiloDeVista& estilo)
{
    platform::LimpiaEstadoVectorial();
    QPainter p(&imagen);
    QColor linea = estilo.ejes;
    linea.setAlpha(160);
    p.fillRect(QRectF(std::floor(X), 0, 1, e.alto), linea);
    const double x = e.x(X);  // the x the pointer reports (OnNotifyXY)
    double y = 0;
    if (!f(x, y) || !std::isfinite(y)) return;
    const double Y = e.Y(y);
    p.setRenderHint(QPainter::Antialiasing);
    if (Y >= 0 && Y <= e.alto) {
        p.setPen(QPen(estilo.curva, 1.5));
        p.setBrush(estilo.fondo);
        p.drawEllipse(QPointF(std::floor(X) + 0.5, Y), 3.5, 3.5);
    }
    const QString texto = QStringLiteral("(%1, %2)").arg(QString::number(x, 'g', 6), QString::number(y, 'g', 6));
    const QFontMetricsF m(estilo.fuente);
    const double w = AnchoDeTexto(m, texto) + 6, h = m.height() + 2;
    QRectF caja(X + 8, std::clamp(Y, 0.0, e.alto) - h - 6, w, h);
    if (caja.right() > e.ancho) caja.moveRight(X - 8);
    caja.moveLeft(std::clamp(caja.left(), 0.0, std::max(0.0, e.ancho - w)));
    caja.moveTop(std::clamp(caja.top(), 0.0, std::max(0.0, e.alto - h)));
    p.setPen(estilo.ejes);
    p.setBrush(estilo.fondo);
    p.drawRect(caja);
    p.setFont(estilo.fuente);
    p.drawText(caja, Qt::AlignCenter, texto);
}

QRectF Amplia(const QRectF& r, const QPointF& fijo, double factorX, double factorY)
{
    const double l = fijo.x() - (fijo.x() - r.left()) * factorX, t = fijo.y() - (fijo.y() - r.top()) * factorY;
    return QRectF(l, t, r.width() * factorX, r.height() * factorY);
}

QRectF Desplaza(const QRectF& r, double dX, double dY, double W, double H)
{
    return r.translated(-dX * r.width() / W, dY * r.height() / H);
}

bool RangoDeValores(const Encuadre& e, double razon, const FuncionDeVista& f, double& bajo, double& alto)
{
    const long columnas = std::max(2L, static_cast<long>(std::ceil(e.ancho * razon)));
    std::vector<double> v;
    v.reserve(static_cast<std::size_t>(columnas) + 1);
    for (long i = 0; i <= columnas; ++i) {
        double y = 0;
        const double x = e.vista.left() + e.vista.width() * (static_cast<double>(i) / columnas);
        if (f(x, y) && std::isfinite(y)) v.push_back(y);
    }
    if (v.size() < 2) return false;
    std::sort(v.begin(), v.end());
    // The bulk of the values, then outward from it while the values go on without a gap
    // larger than a quarter of the bulk's spread: the tail of a continuous curve is
    // taken in, the far values next to a pole are not.
    const std::size_t n = v.size();
    std::size_t i = n / 50, j = n - 1 - n / 50;
    const double extension = std::max((v[j] - v[i]) / 4, std::abs(v[j] - v[i]) > 0 ? 0.0 : 1.0);
    while (i > 0 && v[i] - v[i - 1] <= extension) --i;
    while (j + 1 < n && v[j + 1] - v[j] <= extension) ++j;
    double a = v[i], b = v[j];
    if (b - a <= std::max(std::abs(a), std::abs(b)) * 1e-9) {
        const double d = std::max(1.0, std::abs(a) / 10);
        a -= d;
        b += d;
    } else {
        const double margen = (b - a) * 0.05;
        a -= margen;
        b += margen;
    }
    bajo = a;
    alto = b;
    return std::isfinite(a) && std::isfinite(b);
}

} // namespace interno
} // namespace mathvyr
