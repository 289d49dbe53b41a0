<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>Nueva macro</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>Escriba un nombre para la macro.</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>Ya existe una macro llamada «%1».</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>Cambiar nombre de la macro</translation>
    </message>
</context>
<context>
    <name>DialogKeys</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FocusRulesDialog</name>
    <message>
        <source>Profile %1</source>
        <translation>Perfil %1</translation>
    </message>
    <message>
        <source>Profiles per application</source>
        <translation>Perfiles por aplicación</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>Cuando una aplicación recibe el foco del teclado, el ratón cambia a su perfil. Indíquela por su clase de ventana o su ID de aplicación de Wayland.</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>Esta sesión no indica qué aplicación tiene el foco (%1): las reglas se conservan, pero aquí el perfil no sigue al foco.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>Clase de ventana o ID de aplicación</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>Mantener el perfil</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>Cualquier otra aplicación:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>No se puede leer el archivo de preferencias %1: las reglas no se pueden cambiar hasta que se repare.</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>No se puede escribir el archivo de preferencias.</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>En GNOME, el servicio sabe qué aplicación tiene el foco por su extensión de GNOME Shell; actívela con «gnome-extensions enable %1».</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>Ventanas abiertas: elija una para usar su aplicación.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>No se pueden listar las ventanas abiertas: el servicio no está en marcha. Escriba la aplicación abajo.</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>El servicio no conoce ninguna ventana abierta aquí. Escriba la aplicación abajo.</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>Escriba para filtrar</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Número entero de %1 a %2</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>la escritura de la iluminación</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>el guardado</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>Leyendo el ratón…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botón %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>Pulsar %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>Soltar %1</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 pulsado</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 soltado</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>MacroView</name>
    <message>
        <source>Maximum number of macros reached</source>
        <translation>Se alcanzó el número máximo de macros</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>No queda ningún número de macro libre: los botones de los perfiles usan los 255.</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>Un botón de sus perfiles reproduce esta macro; cuando la macro ya no exista, no reproducirá nada. ¿Seguro que desea eliminar esta macro?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>¿Seguro que desea eliminar esta macro?</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Este paso no cabe en la memoria de macros del ratón (%1).</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Este retardo no cabe en la memoria de macros del ratón (%1).</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>Eliminar juntas la pulsación y la liberación de una tecla</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2 de %3 bytes · %1 pasos</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Guardar como archivo</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>Archivos de macro (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar la macro en «%1»: %2.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>«%1» no se importó: %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>No se pudo guardar la biblioteca de macros. Sus cambios siguen abiertos en el editor.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>¿Seguro que desea borrar los comandos?</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Mantén Esc para detener la grabación</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>Cada tecla se convierte en un paso. Mantén Esc para detener la grabación</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>Hacer copia de seguridad del ratón</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>No se escribió la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>Restaurar el ratón</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>Esta copia de seguridad no se puede restaurar; no se cambió nada.
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>¿Restaurar el ratón desde %1?

Los cinco perfiles del ratón, la biblioteca de macros y las preferencias se sustituyen por los de la copia de seguridad.</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation> La restauración: %1.</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation> Se perderán los cambios aún no aplicados.</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>No se restauró el ratón: %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>El ratón no se restauró por completo: %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Copias de seguridad de Morvik (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>Escribiendo la configuración de fábrica del perfil %1 en el ratón…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>Leyendo el ratón para la copia de seguridad…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Copia de seguridad guardada en %1</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>Escribiendo la copia de seguridad en el ratón…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>El ratón se restauró desde %1</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>la escritura de los botones</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>No se pudieron guardar los perfiles leídos del ratón: %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>la lectura de los perfiles</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>la escritura en el ratón</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>No se pudieron guardar los perfiles: %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>El ratón está ocupado con otro programa durante %1. Inténtelo de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>El ratón dejó de responder durante %1. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>El ratón no recibió todo durante %1 (%2). Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>El ratón no recibió todo durante %1. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>Escribiendo el perfil %1 en el ratón…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>Perfil %1 escrito en el ratón</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>Leyendo el ratón… %1 de %2 perfiles</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>Perfil %1 restablecido a la configuración de fábrica y escrito en el ratón</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>No se pudo iniciar ningún navegador web. Abra usted mismo esta dirección:
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>No se pudo abrir el documento de ayuda en este escritorio. Abra usted mismo este archivo:
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Tecla T</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Elegir una aplicación</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplicaciones (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>El nombre de esta aplicación no se puede guardar en el perfil del ratón. Elija otra aplicación.</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>La ruta de esta aplicación supera los %1 bytes que admite un perfil. Elija una aplicación con una ruta más corta.</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>El ratón cambió a otro perfil. Se descartaron los cambios de botones no aplicados al perfil %1; ahora muestra lo que guarda el ratón.</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>Se desconectó el ratón mientras había una ventana de ajustes abierta. Se han perdido los cambios no aplicados hechos en ella. La configuración se reiniciará cuando vuelva a conectarse el ratón.</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Acerca de Morvik</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Copia de seguridad…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>Perfiles por aplicación…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>Desactivar el OSD</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>Activar el OSD</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>Se desconectó el ratón mientras había una ventana de ajustes abierta. Los cambios no aplicados al perfil %1 se han conservado: la configuración se reiniciará cuando vuelva a conectarse el ratón y se los ofrecerá.</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>Se conservaron sus cambios no aplicados al perfil %1. ¿Desea restaurarlos?</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>Se conservaron el %1, hace más de un día.</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>El perfil %1 ha cambiado desde entonces; al restaurarlos, esos cambios se sustituirán cuando aplique.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>Preguntar la próxima vez</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>Cambios del perfil %1 recuperados; «Aplicar» los escribe en el ratón.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Perfil 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Perfil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Perfil 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Perfil 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Perfil 5</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Tecla única</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>Función predeterminada</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>Inicio de aplicación</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>Iluminación normal</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>Iluminación de batalla</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>Editor de macros</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>Restablecer perfil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>Función del botón seleccionado</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>Botón seleccionado</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botón %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>Botón %1: %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>Resultado de la última acción</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>Botón de la rueda</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>Botón lateral trasero</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>Botón lateral delantero</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI +</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI −</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>Botón lateral derecho</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>Botones del ratón</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI, perfil, frecuencia</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>OsdPictures</name>
    <message>
        <source>%1: %2 DPI</source>
        <translation>%1: %2 DPI</translation>
    </message>
    <message>
        <source>DPI level 1</source>
        <translation>Nivel de DPI 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>Nivel de DPI 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>Nivel de DPI 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>Nivel de DPI 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>Frecuencia de sondeo 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>Frecuencia de sondeo 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>Frecuencia de sondeo 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>Frecuencia de sondeo 1000 Hz</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Perfil 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Perfil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Perfil 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Perfil 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Perfil 5</translation>
    </message>
    <message>
        <source>Light mode: Battle</source>
        <translation>Modo de luz: batalla</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>Modo de luz: normal</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>Comando para insertar</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>Retardo del paso seleccionado en milisegundos</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>Retardo entre pasos grabados en milisegundos</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>Memoria de macros en uso</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>Nivel de DPI</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Velocidad de doble clic</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Velocidad del puntero</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Velocidad de desplazamiento</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>Valor de la velocidad de doble clic</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>Valor de la velocidad del puntero</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>Valor de la velocidad de desplazamiento</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>DPI del nivel</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>Luz del logotipo</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>Tira de luz trasera</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>Luz de la rueda</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>Luz lateral derecha</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>Luz lateral izquierda</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>Nombre de la macro</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Número de veces</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener reproducción</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Set delay</source>
        <translation>Establecer retardo</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>Usar al grabar</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>Batalla</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Restablecer perfil</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Editor de macros</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>Macro (tecla T)</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tecla única</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Iniciador</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125 Hz</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 Hz</translation>
    </message>
    <message>
        <source>1000 Hz</source>
        <translation>1000 Hz</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Indicador en pantalla</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Ejecutar una vez</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>Ejecutar varias veces</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>Ejecutar mientras se mantiene pulsado el botón</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>Ejecutar hasta volver a pulsar</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener la grabación</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>la escritura de los niveles de DPI y la frecuencia</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>la escritura del nivel de DPI</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>el guardado</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>Restablecer perfil</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Cambios sin aplicar</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>Modo LED de batalla</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>Ratón no conectado</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>Se necesita el clic izquierdo</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Acerca de Morvik</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>El ratón no recibió todo durante %1</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>No se pudieron guardar los perfiles: %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>: ya no está conectado.</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation> (%1 transferencia(s) fallida(s)). Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Editor de macros</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Tecla T</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tecla única</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>Introduzca de 1 a 255</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>Cree antes una macro en el editor.</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Número de repeticiones</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Morvik: Profile %1</source>
        <translation>Morvik: Perfil %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Profile %1</source>
        <translation>Perfil %1</translation>
    </message>
    <message>
        <source>Open Morvik</source>
        <translation>Abrir Morvik</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Indicador en pantalla</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>Ocultar este icono</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>Sus cambios en los botones aún no se han aplicado al ratón.
¿Desea aplicarlos ahora?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Seguir editando</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>Quedarse en el perfil %1</translation>
    </message>
</context>
</TS>
