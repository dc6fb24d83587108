import QtQuick
import QtQuick.Window
import MathVYR

// Type an expression in x: the curve follows in a free view (wheel, drag, Home), plotted
// in the background; the evaluator gives its value at the x under the pointer.
Window {
    width: 720
    height: 520
    visible: true
    title: "Formula explorer"

    Rectangle {
        id: field
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        height: 32
        border.color: graph.errorCode !== 0 ? "firebrick" : "gray"
        TextInput {
            id: formula
            anchors.fill: parent
            anchors.margins: 6
            text: "sin(x)*x"
            font.pixelSize: 16
            onAccepted: graph.expression = text
        }
    }

    Text {
        id: message
        anchors { left: parent.left; top: field.bottom; margins: 8 }
        text: graph.errorMessage !== "" ? graph.errorMessage
                                        : "y = " + evaluator.resultText + " at x = " + evaluator.xValue.toFixed(4)
        color: graph.errorMessage !== "" ? "firebrick" : "black"
    }

    GraphVYR {
        id: graph
        anchors { left: parent.left; right: parent.right; top: message.bottom; bottom: bar.top; margins: 8 }
        functionKind: GraphVYR.Custom
        expression: "sin(x)*x"
        viewRect: Qt.rect(-10, -6, 20, 12)
        interactive: true
        asynchronous: true
        showHint: true
        onNotifyXY: (x, y) => evaluator.xValue = x
        onNotifyProgress: (percent) => bar.value = percent
    }

    EvalVYR {
        id: evaluator
        expression: graph.expression
    }

    Rectangle {
        id: bar
        property real value: 0
        anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
        height: 6
        width: (parent.width - 16) * value / 100
        color: "steelblue"
        opacity: graph.busy ? 1 : 0
    }
}
