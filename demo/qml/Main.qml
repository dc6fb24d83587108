// The QML example: the graph with its controls, and the evaluator with a slider. The
// graph opens in the free view, explored with the wheel, a drag, a pinch and the keys.
// "Dark" gives the application a dark palette (main.cpp sets it when `dark` changes)
// and the graph draws in it; "In the background" plots on a thread of its own, with
// the progress bar shown while a plot runs.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MathVYR

ApplicationWindow {
    id: ventana
    width: 900
    height: 640
    visible: true
    title: "MathVYR in Qt Quick"

    // Read by main.cpp, which sets the application's palette.
    readonly property bool dark: oscuro.checked

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        GraphVYR {
            id: grafica
            Layout.fillWidth: true
            Layout.fillHeight: true
            functionKind: GraphVYR.Custom
            expression: "sin(x)*x"
            pixelsPerUnit: escala.value
            precision: precision.currentIndex
            drawWith: estilo.currentIndex
            radians: radianes.checked
            showHint: true
            viewRect: Qt.rect(-10, -6, 20, 12)
            interactive: true
            curveWidth: grosor.value
            showLabels: etiquetas.checked
            usePalette: oscuro.checked
            asynchronous: enFondo.checked
            onNotifyXY: (x, y) => posicion.text = "x = " + x.toFixed(2) + "   y = " + y.toFixed(2)
            onNotifyProgress: (p) => progreso.value = p
            onError: estado.text = "Error in expresion"

            // The free view has its own read-out under the pointer: the tip is for the
            // centred picture.
            HoverHandler { id: encima }
            ToolTip.visible: grafica.showHint && encima.hovered && grafica.viewRect.width === 0
            ToolTip.text: posicion.text
        }

        ColumnLayout {
            Layout.preferredWidth: 300
            Layout.maximumWidth: 300
            Layout.fillHeight: true

            GroupBox {
                title: "Graph"
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    Label { text: "Function" }
                    ComboBox {
                        id: funcion
                        Layout.fillWidth: true
                        model: ["Sin", "Cos", "Tan", "Cot", "Sec", "Csc", "Custom", "Exp", "Log", "Atn", "Asn",
                                "Acs", "Abs", "Neg", "Sqr", "Sqrt", "Sinh", "Cosh", "Tanh"]
                        currentIndex: grafica.functionKind
                        onActivated: (i) => grafica.functionKind = i
                    }
                    Label { text: "Custom" }
                    TextField {
                        Layout.fillWidth: true
                        text: grafica.expression
                        onAccepted: { estado.text = ""; grafica.expression = text }
                    }
                    Label { text: "Pixels per unit" }
                    SpinBox { id: escala; from: 1; to: 500; value: 30; editable: true }
                    Label { text: "Precision" }
                    ComboBox { id: precision; model: ["0.1", "0.01", "0.001", "0.0001"]; currentIndex: 1 }
                    Label { text: "Draw with" }
                    ComboBox { id: estilo; model: ["Lines", "Points"] }
                    Label { text: "Radians" }
                    CheckBox { id: radianes; checked: true }
                }
            }

            GroupBox {
                title: "View"
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    Label { text: "Curve width" }
                    SpinBox { id: grosor; from: 1; to: 10; value: 2 }
                    Label { text: "Labels" }
                    CheckBox { id: etiquetas; text: "on the centred picture" }
                    Button { text: "Fit to function"; onClicked: grafica.fitToFunction() }
                    Button { text: "Free view"; onClicked: grafica.viewRect = Qt.rect(-10, -6, 20, 12) }
                    Button { text: "Centred"; onClicked: grafica.resetView() }
                    Label { text: "Wheel, drag, + - arrows, Home"; font.italic: true }
                }
            }
            RowLayout {
                CheckBox { id: oscuro; text: "Dark" }
                CheckBox { id: enFondo; text: "In the background" }
            }
            // Seen while a plot runs in the background; its room is kept, so nothing below moves.
            ProgressBar { id: progreso; from: 0; to: 100; Layout.fillWidth: true; opacity: grafica.busy ? 1 : 0 }
            Label { id: posicion; text: "x = 0   y = 0" }
            Label { id: estado; color: "red" }

            GroupBox {
                title: "Evaluator"
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    Label { text: "Expression" }
                    TextField {
                        Layout.fillWidth: true
                        text: evaluador.expression
                        onAccepted: evaluador.expression = text
                    }
                    Label { text: "x = " + deslizador.value.toFixed(2) }
                    Slider { id: deslizador; from: -10; to: 10; value: 2; Layout.fillWidth: true }
                    Label { text: "Result" }
                    Label {
                        text: evaluador.hasSyntaxError ? "Syntax error"
                            : evaluador.hasExecuteError ? "Execution error" : evaluador.result.toPrecision(12)
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }

    EvalVYR {
        id: evaluador
        expression: "x^2-3*x+sqrt(x)"
        xValue: deslizador.value
        radians: radianes.checked
    }
}
