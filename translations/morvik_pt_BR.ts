<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>Nova macro</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>Digite um nome para a macro.</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>Já existe uma macro chamada “%1”.</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>Renomear macro</translation>
    </message>
</context>
<context>
    <name>DialogKeys</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Perfis por aplicativo</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>Quando um aplicativo recebe o foco do teclado, o mouse muda para o perfil dele. Indique-o pela classe da janela ou pelo ID de aplicativo do Wayland.</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>Esta sessão não informa qual aplicativo está em foco (%1): as regras são mantidas, mas aqui o perfil não acompanha o foco.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>Classe da janela ou ID do aplicativo</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>Manter o perfil</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>Qualquer outro aplicativo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>Não é possível ler o arquivo de preferências %1: as regras só poderão ser alteradas depois que ele for corrigido.</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>Não é possível gravar o arquivo de preferências.</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>No GNOME, o serviço descobre o aplicativo em foco pela extensão do GNOME Shell; ative-a com &quot;gnome-extensions enable %1&quot;.</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>Janelas abertas: escolha uma para usar o aplicativo dela.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>Não é possível listar as janelas abertas: o serviço não está em execução. Digite o aplicativo abaixo.</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>O serviço não conhece nenhuma janela aberta aqui. Digite o aplicativo abaixo.</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>Digite para filtrar</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Nenhum resultado</translation>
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
        <translation>Número inteiro de %1 a %2</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>a gravação da iluminação</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>o salvamento</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>Lendo o mouse…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>Botão do meio</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botão %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>Pressionar %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>Soltar %1</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 pressionado</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 solto</translation>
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
        <translation>Número máximo de macros atingido</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>Nenhum número de macro está livre: os botões dos perfis usam todos os 255.</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>Um botão dos seus perfis executa esta macro; sem ela, ele não executará nada. Tem certeza de que deseja excluir esta macro?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>Tem certeza de que deseja excluir esta macro?</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Esta etapa não cabe na memória de macros do mouse (%1).</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Este atraso não cabe na memória de macros do mouse (%1).</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>Excluir juntos o pressionar e o soltar de uma tecla</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2 de %3 bytes · %1 etapas</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Salvar como arquivo</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>Arquivos de macro (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>“%1” já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Não foi possível salvar a macro em “%1”: %2.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>“%1” não foi importado: %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>Não foi possível salvar a biblioteca de macros. Suas alterações continuam abertas no editor.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>Tem certeza de que deseja limpar os comandos?</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Segure Esc para parar a gravação</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>Cada tecla vira um passo. Segure Esc para parar a gravação</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>Fazer backup do mouse</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>O backup não foi gravado: %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>Restaurar o mouse</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>Este backup não pode ser restaurado; nada foi alterado.
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>Restaurar o mouse a partir de %1?

Os cinco perfis do mouse, a biblioteca de macros e as preferências serão substituídos pelos do backup.</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation> A restauração: %1.</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation> As alterações ainda não aplicadas serão perdidas.</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>O mouse não foi restaurado: %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>O mouse não foi restaurado por completo: %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Backups do Morvik (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>Gravando as configurações de fábrica do perfil %1 no mouse…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>Lendo o mouse para o backup…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Backup salvo em %1</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>Gravando o backup no mouse…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>O mouse foi restaurado de %1</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>a gravação dos botões</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>Não foi possível salvar os perfis lidos do mouse: %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>a leitura dos perfis</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>a gravação no mouse</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Não foi possível salvar os perfis: %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>O mouse está ocupado com outro programa durante %1. Tente novamente quando ele terminar.</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>O mouse parou de responder durante %1. Verifique a conexão e tente novamente.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>O mouse não recebeu tudo durante %1 (%2). Verifique a conexão e tente novamente.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>O mouse não recebeu tudo durante %1. Verifique a conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>Gravando o perfil %1 no mouse…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>Perfil %1 gravado no mouse</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>Lendo o mouse… %1 de %2 perfis</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>Perfil %1 redefinido para as configurações de fábrica e gravado no mouse</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>Não foi possível iniciar um navegador. Abra este endereço você mesmo:
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>Não foi possível abrir o documento de ajuda nesta área de trabalho. Abra este arquivo você mesmo:
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Tecla T</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Escolher um aplicativo</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplicativos (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>O nome deste aplicativo não pode ser armazenado no perfil do mouse. Escolha outro aplicativo.</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>O caminho deste aplicativo ultrapassa os %1 bytes que um perfil comporta. Escolha um aplicativo com caminho mais curto.</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>O mouse mudou para outro perfil. As alterações de botões não aplicadas ao perfil %1 foram descartadas; ele mostra o que está no mouse.</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>O mouse foi desconectado enquanto uma janela de configurações estava aberta. As alterações não aplicadas feitas nela foram perdidas. A configuração recomeça quando o mouse for reconectado.</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Sobre o Morvik</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Backup…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>Perfis por aplicativo…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>Desativar o OSD</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>Ativar o OSD</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>O mouse foi desconectado enquanto uma janela de configurações estava aberta. As alterações não aplicadas ao perfil %1 foram guardadas: a configuração recomeça quando o mouse for reconectado e oferece restaurá-las.</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>Suas alterações não aplicadas ao perfil %1 foram guardadas. Restaurá-las?</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>Elas foram guardadas em %1, há mais de um dia.</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>O perfil %1 mudou desde então; restaurá-las substitui essas alterações quando você aplicar.</translation>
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
        <translation>Perguntar na próxima vez</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>Alterações do perfil %1 recuperadas; “Aplicar” as grava no mouse.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <translation>Função padrão</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>Iniciar aplicativo</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>Iluminação normal</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>Iluminação de batalha</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>Editor de macros</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>Redefinir perfil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>Função do botão selecionado</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>Botão selecionado</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botão %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>Botão %1: %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>Resultado da última ação</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>Botão da roda</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>Botão lateral traseiro</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>Botão lateral dianteiro</translation>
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
        <translation>Botão lateral direito</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>Botões do mouse</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI, perfil, taxa</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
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
        <translation>Nível de DPI 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>Nível de DPI 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>Nível de DPI 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>Nível de DPI 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>Taxa de sondagem 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>Taxa de sondagem 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>Taxa de sondagem 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>Taxa de sondagem 1000 Hz</translation>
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
        <translation>Modo de luz: batalha</translation>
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
        <translation>Comando a inserir</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>Atraso da etapa selecionada em milissegundos</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>Atraso entre etapas gravadas em milissegundos</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>Memória de macros em uso</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>Nível de DPI</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Velocidade do clique duplo</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Velocidade do ponteiro</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Velocidade de rolagem</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>Valor da velocidade do clique duplo</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>Valor da velocidade do ponteiro</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>Valor da velocidade de rolagem</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>DPI do nível</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>Luz do logotipo</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>Faixa de luz traseira</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>Luz da roda</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>Luz lateral direita</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>Luz lateral esquerda</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>Nome da macro</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Número de vezes</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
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
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar reprodução</translation>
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
        <translation>Definir atraso</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>Usar na gravação</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <translation>Batalha</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Redefinir perfil</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Editor de macros</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Inicializador</translation>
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
        <translation>Exibição na tela</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Executar uma vez</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>Executar várias vezes</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>Executar enquanto o botão estiver pressionado</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>Executar até pressionar novamente</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar a gravação</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>a gravação dos níveis de DPI e da taxa</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>a gravação do nível de DPI</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>o salvamento</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>Redefinir perfil</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Alterações não aplicadas</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>Modo de LED de batalha</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>Mouse não conectado</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>Clique esquerdo necessário</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Sobre o Morvik</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>O mouse não recebeu tudo durante %1</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Não foi possível salvar os perfis: %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>: ele não está mais conectado.</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation> (%1 transferência(s) com falha). Verifique a conexão e tente novamente.</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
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
        <translation>Digite de 1 a 255</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>Crie primeiro uma macro no editor de macros.</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Número de repetições</translation>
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
        <translation>Abrir o Morvik</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Exibição na tela</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>Ocultar este ícone</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>Suas alterações nos botões ainda não foram aplicadas ao mouse.
Aplicá-las agora?</translation>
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
        <translation>Continuar editando</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>Ficar no perfil %1</translation>
    </message>
</context>
</TS>
