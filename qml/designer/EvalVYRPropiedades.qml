// The property section of EvalVYR in Qt Creator's QML designer.
import QtQuick 2.15
import QtQuick.Layouts 1.15
import HelperWidgets 2.0
import StudioTheme 1.0 as StudioTheme

Column {
    anchors.left: parent.left
    anchors.right: parent.right

    Section {
        anchors.left: parent.left
        anchors.right: parent.right
        caption: qsTr("Evaluator")

        SectionLayout {
            PropertyLabel { text: qsTr("Expression") }
            SecondColumnLayout {
                LineEdit {
                    backendValue: backendValues.expression
                    showTranslateCheckBox: false
                    implicitWidth: StudioTheme.Values.singleControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }

            PropertyLabel { text: qsTr("x") }
            SecondColumnLayout {
                SpinBox {
                    backendValue: backendValues.xValue
                    minimumValue: -1e9
                    maximumValue: 1e9
                    decimals: 4
                    implicitWidth: StudioTheme.Values.twoControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }

            PropertyLabel { text: qsTr("Radians") }
            SecondColumnLayout {
                CheckBox {
                    text: backendValues.radians.valueToString
                    backendValue: backendValues.radians
                    implicitWidth: StudioTheme.Values.twoControlColumnWidth
                                   + StudioTheme.Values.actionIndicatorWidth
                }
                ExpandingSpacer {}
            }
        }
    }
}
