// A TEvalVYR in a worker thread. The evaluator is a QObject with no widget: it is made
// in the worker, used there, and sends its results to the main thread through a queued
// signal. Each evaluator belongs to one thread; evaluators in different threads run at
// the same time.
//
// The table is computed twice: one value at a time (x_value written, the result read,
// the result signal raised), and in one block call, which computes many values with
// the floating-point settings checked once and changes nothing else. Both give the same
// numbers: the program checks it and prints the table.
//
// Usage: evaluator-thread [expression] (default "x^2-2*x+1").

#include <QCoreApplication>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include <MathVYR/EvalVYR.h>
#include <MathVYR/Texto8Bits.h>

class Worker : public QObject {
    Q_OBJECT
public:
    explicit Worker(QString expression) : FExpression(std::move(expression)) {}

public Q_SLOTS:
    void run()
    {
        TEvalVYR eval;  // made here: it lives in the worker thread
        eval.NuevaExpresion(platform::ACadLeer<EvalVYR::TCadLeer>(FExpression));
        if (eval._ErrorSyntax()) {
            Q_EMIT failed(eval.errorMessage());
            return;
        }
        std::vector<long double> xs, oneByOne;
        for (int i = -5; i <= 5; ++i) xs.push_back(i / 2.0L);
        for (long double x : xs) {
            eval.NuevaX(x);
            oneByOne.push_back(eval._Error() ? std::nanl("") : eval._Result());
        }
        std::vector<long double> block(xs.size());
        eval.Evalua(xs.data(), block.data(), xs.size());

        QVector<QPointF> table;
        bool same = true;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            same = same && (block[i] == oneByOne[i] || (std::isnan(block[i]) && std::isnan(oneByOne[i])));
            table.append(QPointF(static_cast<double>(xs[i]), static_cast<double>(block[i])));
        }
        Q_EMIT done(table, same);
    }

Q_SIGNALS:
    void done(const QVector<QPointF>& table, bool same);
    void failed(const QString& why);

private:
    QString FExpression;
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString expression = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("x^2-2*x+1");
    QThread thread;
    Worker worker(expression);
    worker.moveToThread(&thread);
    int status = 0;
    QObject::connect(&thread, &QThread::started, &worker, &Worker::run);
    QObject::connect(&worker, &Worker::done, &app, [&](const QVector<QPointF>& table, bool same) {
        std::printf("y = %s\n", qPrintable(expression));
        for (const QPointF& p : table) std::printf("%6.2f  %.17g\n", p.x(), p.y());
        std::printf("one at a time and in one block: %s\n", same ? "the same values" : "DIFFERENT");
        status = same ? 0 : 1;
        app.quit();
    });
    QObject::connect(&worker, &Worker::failed, &app, [&](const QString& why) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(expression), qPrintable(why));
        status = 2;
        app.quit();
    });
    thread.start();
    app.exec();
    thread.quit();
    thread.wait();
    return status;
}

#include "main.moc"
